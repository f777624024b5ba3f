#pragma once

#include "runtime/mvc/Proxy.h"

namespace oru::core {

/// A proxy that is registered under the NAME of its class, and so can be found by its type alone.
template <class Self>
class NamedProxy : public Proxy {
public:
    NamedProxy() : Proxy(Self::NAME) {}

    /// The registered proxy; throws when there is none.
    static Self& of(const Facade& core)
    {
        const auto proxy = core.retrieveProxy<Self>(Self::NAME);
        if (!proxy)
            throw IllegalStateError(QString(Self::NAME) + " is not registered");
        return *proxy;
    }
};

}
