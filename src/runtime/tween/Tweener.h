#pragma once

#include "runtime/base/Callback.h"

#include <QEasingCurve>

#include <optional>
#include <vector>

namespace oru::inline runtime {

/// Where a tween takes a node's properties, and how.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    Millis duration{};
    Millis delay{};
    QEasingCurve::Type easing = QEasingCurve::OutExpo;
    Callback<> onStart;
    Callback<> onComplete;
};

/// Moves and fades nodes frame by frame. A tween reads its start values at its first update, and ends
/// silently when its target goes.
class Tweener final : public Object {
public:
    /// Replaces, with its completion, any tween of the same target that has a property in common with it.
    /// A tween without properties only calls back, so its target may be any object.
    static void add(Object& target, const Tween& tween);
    /// Stops the target's tweens where they are, without calling back.
    static void remove(const Object& target);
    static bool isTweening(const Object& target);

private:
    struct Running;

    static Tweener& instance();
    void update();
    void step(const std::shared_ptr<Running>& running);

    std::vector<std::shared_ptr<Running>> _running;
};

}
