/*
 * Shows a skin's scroll bar while its list moves and hides it when the movement ends, driven by
 * the list's two scroll signals.
 */
#include "shell/list/ScrollIndicator.h"

namespace oru::shell {

ScrollIndicator::ScrollIndicator(touch::ScrollList& list, const Container& skin)
    : _track(skin.child("bar")), _thumb(skin.child("block"))
{
    list.scrollChange.add({this, &ScrollIndicator::onRolling});
    list.scrollEnd.add({this, &ScrollIndicator::onRollEnd});
    setVisible(false);
}

void ScrollIndicator::onRolling(const touch::ScrollListEvent& event)
{
    const touch::ScrollList& list = event.currentTarget;
    const double range = list.layout()->getContentHeight() - list.height();
    // With content of 900 in a list of 300, the range is 600 and a scroll position of -150 gives
    // 0.25; a thumb of 40 on a track of 200 then sits 0.25 * 160 = 40 below the track's top.
    const double share = range > 0 ? std::min(-list.scrollPosition().y() / range, 1.0) : 0;
    _thumb->setY(_track->y() + share * (_track->height() - _thumb->height()));
    setVisible(true);
}

void ScrollIndicator::setVisible(bool visible)
{
    _track->setVisible(visible);
    _thumb->setVisible(visible);
}

}
