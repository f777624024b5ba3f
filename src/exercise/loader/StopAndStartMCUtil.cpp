/*
 * Walks a display tree and applies one action to the clips in it, children before their parent.
 */
#include "exercise/loader/StopAndStartMCUtil.h"

#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"

namespace oru::exercise {
namespace {

void forEachClip(Node* node, bool intoButtons, void (*act)(Clip&))
{
    // Tested before Container, so the clips of a button are reached through its four looks and not
    // as children.
    if (auto* button = dynamic_cast<Button*>(node)) {
        if (intoButtons) {
            for (const auto state : {Button::Up, Button::Down, Button::Over, Button::HitArea})
                forEachClip(button->look(state).get(), true, act);
        }
    } else if (auto* container = dynamic_cast<Container*>(node)) {
        // Walks a copy, so the loop stays valid if an action changes the children.
        for (const auto& child : std::vector(container->children()))
            forEachClip(child.get(), intoButtons, act);
        if (auto* clip = dynamic_cast<Clip*>(node))
            act(*clip);
    }
}

}

void StopAndStartMCUtil::stopAll(Container* container)
{
    forEachClip(container, true, [](Clip& clip) { clip.stop(); });
}

void StopAndStartMCUtil::startAll(Container* container)
{
    forEachClip(container, true, [](Clip& clip) { clip.play(); });
}

void StopAndStartMCUtil::stopToFrame1(Container* container)
{
    forEachClip(container, false, [](Clip& clip) { clip.gotoAndStop(1); });
}

}
