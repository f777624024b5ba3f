#pragma once

#include "runtime/base/Error.h"
#include "runtime/base/Object.h"
#include "touch/swivo/Enums.h"
#include "touch/swivo/IDisposable.h"

namespace oru::touch {

class SwivoComponent;

/// Draws a component. A derived skin calls the base operation first and then draws on or adds to its target.
class Skin : public Object, public IDisposable {
public:
    virtual void initializeDisplay(int width, int height);
    virtual void updateDisplay(int width, int height);
    void dispose() override;

    SwivoComponent* target() const;
    void setTarget(SwivoComponent* target);

protected:
    virtual void clearDisplay() {}

    /// The target as the kind of component that the skin is made for; throws when it is none.
    template <class T>
    T& targetAs() const
    {
        auto* component = dynamic_cast<T*>(target());
        if (!component)
            throw IllegalStateError("the skin has no target of the kind that it draws");
        return *component;
    }

    /// The target's skin state at the last two display calls.
    BasicStateEnum _currentState = BasicStateEnum::NORMAL;
    BasicStateEnum _previousState = BasicStateEnum::NORMAL;

private:
    Weak<SwivoComponent> _target;
};

using ISkin = Skin;

}
