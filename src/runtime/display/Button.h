#pragma once

#include "runtime/display/Container.h"

#include <array>

namespace oru::inline runtime {

/// Shows one of three looks as the pointer moves and presses, and takes hits on a fourth that is never shown.
class Button : public Container {
public:
    enum State { Up, Over, Down, HitArea };

    Button();

    /// A state that was not given has the look of Up.
    const std::shared_ptr<Node>& look(State state) const { return _looks[_looks[state] ? state : Up]; }
    void setLook(State state, std::shared_ptr<Node> look);
    State state() const { return _state; }

    /// A disabled button is dimmed and sends no click.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

protected:
    void paintContent(const Canvas& canvas) const override;
    QRegion contentOpaquePixels(const Canvas& canvas) const override;
    Hit hitContent(QPointF point) override;

private:
    void followPointer(const Event& event);
    void show(State state);

    std::array<std::shared_ptr<Node>, 4> _looks;
    State _state = Up;
    bool _enabled = true;
};

}
