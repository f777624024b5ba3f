/*
 * Lays the bar out once on registration, then shows and hides it on request. The back button runs
 * the action of the latest SHOW_NAVI, which stays stored while the bar is hidden.
 */
#include "shell/NavibarMediator.h"

#include "shell/ViewUtils.h"

namespace oru::shell {

NavibarMediator::NavibarMediator(std::shared_ptr<Container> view) : ViewMediator(NAME, std::move(view))
{
    listen(SHOW_NAVI, {this, &NavibarMediator::onShow});
    listen(HIDE_NAVI, {this, &NavibarMediator::onHide});
    listen(UPDATE_TITLE, {this, &NavibarMediator::updateTitle});
}

void NavibarMediator::onRegister()
{
    const double screenWidth = device().screenBounds().width();
    // Children are placed in the bar's own coordinates, so a position worked out on the screen is
    // converted first. On a screen 1000 wide, a title of 200 belongs at screen x 400.
    const auto toBar = [this](double screenX) { return _view->globalToLocal({screenX, 0}).x(); };

    const auto title = _view->child("title");
    title->setX(toBar((screenWidth - ViewUtils::getViewBounds(*title).width()) / 2));
    const auto background = _view->child("bg");
    ViewUtils::scaleXY(*background, 2 * device().scaleX(), 1);
    background->setX((screenWidth - background->width()) / 2);
    const auto backButton = _view->child("backButton");
    backButton->setX(toBar(backButton->x()));
    onTap(backButton, {this, &NavibarMediator::onBack});
}

void NavibarMediator::onShow(const core::NaviRequest& request)
{
    _backAction = request.backAction;
    _view->setVisible(true);
}

void NavibarMediator::onHide()
{
    _view->setVisible(false);
    // Otherwise the next screen to show the bar would start under the old title.
    updateTitle("");
}

void NavibarMediator::onBack()
{
    // A copy: the action may show the bar again with another.
    const Callback<> action = _backAction;
    action();
}

}
