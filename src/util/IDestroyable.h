#pragma once

namespace oru::inline util {

/// Something that lets go of what it holds when told to.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void destroy() = 0;
};

}
