/*
 * Takes the parts of a symbol into its own container, sets the list between the frame and the
 * scroll bar, and moves the bar's thumb by the list's scroll signals. A scroll start stops a fade
 * that may still run, each change places the thumb, and the end fades the bar out. Later size
 * changes reach the track and the frame only.
 */
#include "screens/reports/ReportListPanelSkin.h"

#include "runtime/log/Logger.h"
#include "runtime/tween/Tweener.h"
#include "touch/swivo/ScrollListSkin.h"
#include "touch/viewcomponents/ListPanel.h"
#include "util/CommonUtil.h"

namespace oru::screens {

namespace {

constexpr Logger logger("ReportListPanelSkin");

/// The list's own background, which shows below the last row.
class InternalListSkin final : public touch::ScrollListSkin {
    static constexpr QRgb COLOR = 0xEEEAD4;

    void updateBackground(Graphics& background, int width, int height) override
    {
        background.clear();
        background.fillRect(QRectF(0, 0, width, height), rgb(COLOR));
    }
};

}

// The initialisers read the member _skinView, because the parameter has been moved from by then.
// They run in the order of declaration, so _scrollBar must stay declared before _track and _thumb,
// which are looked up in it.
ReportListPanelSkin::ReportListPanelSkin(std::shared_ptr<Container> skinView)
    : _skinView(std::move(skinView)), _frame(_skinView->child<Container>("skinview")->child("reportListContentFrame")),
      _scrollBar(_skinView->child<Container>("skinview")->child<Container>("scrollBarContainer")),
      _track(_scrollBar->child("bar")), _thumb(_scrollBar->child("block"))
{
    // The order of adding is the stacking order: the frame lies at the back, the list over it and
    // the scroll bar on top.
    _skinView->addChild(_frame);
    _skinView->addChild(_listContainer);
    _skinView->addChild(_scrollBar);
}

void ReportListPanelSkin::initializeDisplay(int width, int height)
{
    Skin::initializeDisplay(width, height);
    // Must come before the content size is set, which is taken from the frame.
    resize(width, height);
    auto& panel = targetAs<touch::ListPanel>();
    panel.addChild(_skinView);
    panel.setContentListSize(QRectF(_frame->x(), _frame->y(), _frame->width(), _frame->height()));
    logger.debug("width {0}, height {1}", width, height);
    const QRectF size = panel.contentListSize();
    logger.debug("contentListSize {0} ",
                 QString("(x=%1, y=%2, w=%3, h=%4)").arg(size.x()).arg(size.y()).arg(size.width()).arg(size.height()));

    const auto& list = panel.contentList();
    list->setSkin(std::make_shared<InternalListSkin>());
    list->scrollStart.add({this, &ReportListPanelSkin::onScrollStart});
    list->scrollChange.add({this, &ReportListPanelSkin::onScrollChange});
    list->scrollEnd.add({this, &ReportListPanelSkin::onScrollEnd});
    _listContainer->addChild(list);

    _scrollBar->setVisible(false);
    // Aligns the bar with the right edge: a view 600 wide and a bar 10 wide give x = 590.
    _scrollBar->setX(_skinView->width() - _scrollBar->width());
}

void ReportListPanelSkin::updateDisplay(int width, int height)
{
    Skin::updateDisplay(width, height);
    resize(width, height);
}

void ReportListPanelSkin::dispose()
{
    CommonUtil::unLoad(_skinView);
    Skin::dispose();
}

void ReportListPanelSkin::resize(int width, int height)
{
    _track->setHeight(height);
    _frame->setWidth(width);
    _frame->setHeight(height);
}

// At the press the thumb stands at the scrolled distance itself; from the first move on at its share of the track.
void ReportListPanelSkin::onScrollStart(const touch::ScrollListEvent& event)
{
    // A fade left from the last scroll would otherwise hide the bar in the middle of this one.
    Tweener::remove(*_scrollBar);
    // The position is negative once the list is scrolled down. With y = -120 and a track of 400
    // the share is 0.3, and 0.3 * 400 puts the thumb at 120.
    showAt(-event.currentTarget.scrollPosition().y() / _track->height(), _track->height());
}

void ReportListPanelSkin::onScrollChange(const touch::ScrollListEvent& event)
{
    const touch::ScrollList& list = event.currentTarget;
    // The range is the part of the content that does not fit. Content 1000 in a list of 400 gives
    // 600; at y = -300 the share is 0.5, and a track of 400 with a thumb of 40 puts the thumb at
    // 180. The cap at 1 holds the thumb on the track when the list is pulled past its end, and
    // content that fits gives 0, which hides the bar.
    const double range = list.layout()->getContentHeight() - list.height();
    const double share = range > 0 ? std::min(-list.scrollPosition().y() / range, 1.0) : 0;
    showAt(share, _track->height() - _thumb->height());
}

void ReportListPanelSkin::onScrollEnd()
{
    Tweener::add(*_scrollBar, {.alpha = 0, .duration = FADE_TIME, .onComplete = {this, [this] {
                                                                                     _scrollBar->setVisible(false);
                                                                                     _scrollBar->setAlpha(1);
                                                                                 }}});
}

void ReportListPanelSkin::showAt(double share, double freeLength)
{
    // A fade that was cut short leaves the bar half transparent.
    _scrollBar->setAlpha(1);
    if (share > 0) {
        _thumb->setY(_track->y() + share * freeLength);
        _scrollBar->setVisible(true);
    } else {
        _scrollBar->setVisible(false);
    }
}

}
