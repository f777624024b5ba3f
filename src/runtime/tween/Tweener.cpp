/*
 * Keeps a list of running tweens and moves each one a step on every frame, by the time passed
 * since its start. The list is shared by the static methods through one instance, which listens to
 * the clock only while there are tweens. Callbacks run in the middle of a step and may change the
 * list, so a step checks again whether its tween is still in it.
 */
#include "runtime/tween/Tweener.h"

#include "runtime/base/Guard.h"
#include "runtime/clock/Clock.h"
#include "runtime/display/Node.h"

namespace oru::inline runtime {
namespace {

// Ties a goal in Tween to the getter and setter of the node property it drives.
struct Property {
    std::optional<double> Tween::*goal;
    double (Node::*get)() const;
    void (Node::*set)(double);
};

constexpr Property PROPERTIES[] = {
    {&Tween::x, &Node::x, &Node::setX},
    {&Tween::y, &Node::y, &Node::setY},
    {&Tween::alpha, &Node::alpha, &Node::setAlpha},
};

bool shareProperty(const Tween& a, const Tween& b)
{
    return std::ranges::any_of(PROPERTIES, [&](const Property& p) { return a.*p.goal && b.*p.goal; });
}

}

struct Tweener::Running {
    Weak<Object> target;
    Tween tween;
    Millis startTime;
    QEasingCurve curve;
    bool started = false;
    // In the order of PROPERTIES; empty until the first update reads the node.
    std::optional<double> origins[std::size(PROPERTIES)];
};

Tweener& Tweener::instance()
{
    // Never deleted, so it can still be used while other static objects are destroyed.
    static auto& tweener = *new Tweener;
    return tweener;
}

void Tweener::add(Object& target, const Tween& tween)
{
    Tweener& self = instance();
    std::erase_if(self._running, [&](const auto& running) {
        return running->target.get() == &target && shareProperty(running->tween, tween);
    });
    // The delay is part of the start time, so elapsed stays negative until it is over.
    self._running.push_back(
        std::make_shared<Running>(Running{&target, tween, Clock::instance().now() + tween.delay, tween.easing}));
    Clock::instance().addFrameListener({&self, &Tweener::update});
}

void Tweener::remove(const Object& target)
{
    std::erase_if(instance()._running, [&](const auto& running) { return running->target.get() == &target; });
}

bool Tweener::isTweening(const Object& target)
{
    return std::ranges::any_of(instance()._running,
                               [&](const auto& running) { return running->target.get() == &target; });
}

void Tweener::update()
{
    std::erase_if(_running, [](const auto& running) { return !running->target; });
    // Goes over a copy, as callbacks may add or remove tweens. The copy also keeps a tween alive
    // through its own step after it has left the list.
    for (const auto& running : std::vector(_running))
        guarded([&] { step(running); });
    if (_running.empty())
        Clock::instance().removeFrameListener({this, &Tweener::update});
}

void Tweener::step(const std::shared_ptr<Running>& running)
{
    const auto isActive = [&] { return running->target && std::ranges::count(_running, running) > 0; };
    const Tween& tween = running->tween;
    const Millis elapsed = Clock::instance().now() - running->startTime;
    if (elapsed < 0ms || !isActive())
        return;
    if (!std::exchange(running->started, true))
        tween.onStart();
    // onStart may have removed the tween or ended its target.
    if (!isActive())
        return;

    // A duration of zero is done at once and never reaches the division. The last step uses a
    // share of exactly 1, so the node lands on its goal.
    const bool isDone = elapsed >= tween.duration;
    const double share =
        isDone ? 1 : running->curve.valueForProgress(double(elapsed.count()) / double(tween.duration.count()));
    if (auto* node = dynamic_cast<Node*>(running->target.get())) {
        for (size_t i = 0; i < std::size(PROPERTIES); ++i) {
            const auto& [goal, get, set] = PROPERTIES[i];
            if (!(tween.*goal))
                continue;
            auto& origin = running->origins[i];
            // Read once and then kept; an origin of 10 and a goal of 50 give 30 at a share of 0.5.
            origin = origin.value_or((node->*get)());
            (node->*set)(std::lerp(*origin, *(tween.*goal), share));
        }
    }
    if (isDone) {
        // Taken out before the callback, so that onComplete finds this tween gone and can start
        // another on the same target.
        std::erase(_running, running);
        tween.onComplete();
    }
}

}
