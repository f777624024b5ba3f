/*
 * Links a skin to its component and notes the component's state at each display call, so a derived
 * skin can compare the present state with the one before.
 */
#include "touch/swivo/Skin.h"

#include "touch/swivo/SwivoComponent.h"

namespace oru::touch {

void Skin::initializeDisplay(int, int)
{
    _currentState = targetAs<SwivoComponent>().skinState();
}

void Skin::updateDisplay(int, int)
{
    _previousState = std::exchange(_currentState, targetAs<SwivoComponent>().skinState());
}

void Skin::dispose()
{
    // Must come before the target is dropped, because a derived skin reaches what it drew through
    // the target.
    clearDisplay();
    _target = {};
}

SwivoComponent* Skin::target() const
{
    return _target.get();
}

void Skin::setTarget(SwivoComponent* target)
{
    _target = target;
}

}
