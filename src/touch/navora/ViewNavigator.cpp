/*
 * Gives the view stack a place on the stage and a size. The constructor merely stores the first
 * view, and handleFirstAddition() pushes it once there is a stage to take a size from. Later size
 * changes go through resizeContent(), which sets the clipping and resizes the current view alone.
 */
#include "touch/navora/ViewNavigator.h"

#include "runtime/display/Stage.h"

namespace oru::touch {

ViewNavigator::ViewNavigator(ViewSource firstView, ViewProps firstViewProps, std::any firstViewContext,
                             Transition firstViewTransition)
    : ViewNavigatorBase(*this)
{
    setFirstView(std::move(firstView));
    setFirstViewProps(std::move(firstViewProps));
    setFirstViewContext(std::move(firstViewContext));
    if (firstViewTransition)
        setFirstViewTransition(std::move(firstViewTransition));
    addEventListener(Event::ADDED_TO_STAGE, {this, &ViewNavigator::handleFirstAddition});
}

void ViewNavigator::setSize(double width, double height)
{
    _size = {width, height};
    resizeContent();
    if (stage())
        stage()->removeEventListener(Event::RESIZE, {this, &ViewNavigator::resizeContent});
}

// Each side falls back by itself: after setWidth(320) on a new navigator, width() is 320 while
// height() is still the stage's.
double ViewNavigator::width() const
{
    if (_size.width() != 0)
        return _size.width();
    return stage() ? stage()->size().width() : Container::width();
}

double ViewNavigator::height() const
{
    if (_size.height() != 0)
        return _size.height();
    return stage() ? stage()->size().height() : Container::height();
}

void ViewNavigator::handleFirstAddition()
{
    // Removed at once, or each return to the stage would push the first view again.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &ViewNavigator::handleFirstAddition});
    resizeContent();
    if (_size.isNull() && stage())
        stage()->addEventListener(Event::RESIZE, {this, &ViewNavigator::resizeContent});
    if (firstView())
        pushView(firstView(), firstViewProps(), firstViewContext(), firstViewTransition());
}

void ViewNavigator::resizeContent()
{
    setClipRect(QRectF(0, 0, width(), height()));
    if (auto* view = dynamic_cast<IView*>(currentView().get()))
        view->resize();
}

}
