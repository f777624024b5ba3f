#pragma once

namespace oru::touch {

/// Something that stops its work and lets go of its listeners when told to. It is not used afterwards.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

}
