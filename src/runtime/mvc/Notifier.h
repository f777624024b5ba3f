#pragma once

#include "runtime/mvc/Facade.h"

namespace oru::inline runtime {

/// What proxies, mediators and commands share: the way to their core.
class Notifier : public Object {
protected:
    /// Known from the registration on, not in the constructor.
    Facade& facade() const
    {
        if (!_facade)
            throw IllegalStateError("not registered with a core");
        return *_facade.get();
    }

    template <class Body>
    void send(Notice<Body> notice, const std::type_identity_t<Body>& body, const QString& type = {}) const
    {
        facade().send(notice, body, type);
    }

    void send(Notice<> notice) const { facade().send(notice); }

private:
    friend class Facade;
    friend class MacroCommand;

    Weak<Facade> _facade;
};

}
