#pragma once

#include "touch/navora/ViewNavigatorEvent.h"

namespace oru::touch {

class ViewNavigator;

/// Plays the change from one view of a navigator to another.
class IViewTransition {
public:
    virtual ~IViewTransition() = default;

    void setNavigator(ViewNavigator& navigator);
    void setTransitionDuration(Millis duration) { _duration = duration; }
    /// Either view may be null; the action is PUSH or POP.
    virtual void play(const std::shared_ptr<Node>& hideView, const std::shared_ptr<Node>& showView,
                      ViewNavigatorAction action) = 0;

protected:
    IViewTransition(ViewNavigator& navigator, Millis duration);

    /// Moves a view to the offset along the axis, and then takes it off the navigator.
    void slideOut(Node& view, Qt::Orientation axis, double offset) const;
    /// Puts a view on top at the offset along the axis, and moves it to the origin.
    void slideIn(const std::shared_ptr<Node>& view, Qt::Orientation axis, double offset,
                 const Callback<>& onArrival = {}) const;

    Weak<ViewNavigator> _navigator;
    Millis _duration;
};

}
