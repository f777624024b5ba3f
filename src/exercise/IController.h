#pragma once

#include "runtime/events/EventDispatcher.h"
#include "util/IDestroyable.h"

namespace oru::exercise {

/// Something that is filled from data after it has been built.
template <class Data>
class IInitialize {
public:
    virtual ~IInitialize() = default;
    virtual void initialize(const Data& data) = 0;
};

/// An event source that can be destroyed. Each kind adds the IInitialize of the data that it takes.
class IController : public EventDispatcher, public IDestroyable {};

}
