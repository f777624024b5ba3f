/*
 * Decides whether a tap counts for the list by climbing from the tapped node through its parents
 * until a button, the tap display or the root ends the walk.
 */
#include "screens/reports/TestResultListMouseTapMediator.h"

#include "runtime/display/Button.h"

namespace oru::screens {

bool TestResultListMouseTapMediator::acceptsTarget(const EventDispatcher& target) const
{
    const Node* holder = _tapDisplay.get();
    for (auto* node = dynamic_cast<const Node*>(&target); node; node = node->parent()) {
        if (dynamic_cast<const Button*>(node))
            return false;
        if (node == holder)
            return true;
    }
    return false;
}

}
