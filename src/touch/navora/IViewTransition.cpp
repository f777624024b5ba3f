/*
 * Supplies the two movements that transitions are made of: slideOut() takes a view away and
 * slideIn() brings one to the origin. Both leave the motion to Tweener and return before it is
 * finished, so the state of the view is checked again when a slide ends.
 */
#include "touch/navora/IViewTransition.h"

#include "runtime/tween/Tweener.h"
#include "touch/navora/ViewNavigator.h"

namespace oru::touch {
namespace {

void moveAlong(Node& view, Qt::Orientation axis, double goal, Millis duration, const Callback<>& onComplete)
{
    Tween tween{.duration = duration, .onComplete = onComplete};
    (axis == Qt::Horizontal ? tween.x : tween.y) = goal;
    Tweener::add(view, tween);
}

}

IViewTransition::IViewTransition(ViewNavigator& navigator, Millis duration)
    : _navigator(&navigator), _duration(duration)
{}

void IViewTransition::setNavigator(ViewNavigator& navigator)
{
    _navigator = &navigator;
}

void IViewTransition::slideOut(Node& view, Qt::Orientation axis, double offset) const
{
    // A view that two navigators share may be showing in the other by now.
    ViewNavigator* navigator = _navigator.get();
    if (navigator && view.parent() == navigator)
        moveAlong(view, axis, offset, _duration, {&view, [navigator = _navigator, &view] {
                                                      // Checked again, since the view may have moved to
                                                      // another parent during the slide. The captured
                                                      // reference is a copy, so a later setNavigator()
                                                      // does not matter here.
                                                      if (view.parent() == navigator.get())
                                                          view.removeFromParent();
                                                  }});
}

void IViewTransition::slideIn(const std::shared_ptr<Node>& view, Qt::Orientation axis, double offset,
                              const Callback<>& onArrival) const
{
    // The view may still be on its way out, which would end with its removal.
    Tweener::remove(*view);
    // Placed before it is added, so it does not appear at its old position. A horizontal offset of
    // 320 starts it at (320, 0).
    view->setPos(axis == Qt::Horizontal ? QPointF(offset, 0) : QPointF(0, offset));
    moveAlong(*view, axis, 0, _duration, onArrival);
    if (ViewNavigator* navigator = _navigator.get())
        navigator->addChild(view);
}

}
