/*
 * Switches the layer between two backgrounds by emptying it and adding the wanted pieces again,
 * with the logo last and so on top. The report pieces are built once, by whichever comes first: a
 * switch to the report type or a question about where the list starts.
 */
#include "shell/BackgroundMediator.h"

#include "core/constant/EmbedResourse.h"
#include "shell/ViewUtils.h"
#include "util/CommonUtil.h"
#include "util/ContainerUtil.h"

namespace oru::shell {

BackgroundMediator::BackgroundMediator(std::shared_ptr<Container> layer)
    : ViewMediator(NAME, std::move(layer)), _background(core::EmbedResourse::background()),
      _logo(core::EmbedResourse::logo())
{
    listen(SWITCH_BACKGOURND, {this, &BackgroundMediator::setupBg});
    listen(SWITCH_LOGO_VISIBILITY, {_logo.get(), &Node::setVisible});
}

void BackgroundMediator::onRegister()
{
    ViewUtils::scaleToBound(*_background, device().screenBounds());
    _logo->setPos({12, 12});
    ViewUtils::scale(*_logo, device().scale());
    setupBg(TYPE_NORMAL);
}

void BackgroundMediator::onRemove()
{
    CommonUtil::unLoad(_view);
}

void BackgroundMediator::setupBg(Type type)
{
    ContainerUtil::removeAllChildren(*_view);
    if (type == TYPE_REPORT) {
        initReportBg();
        _view->addChild(_reportBackground);
        _view->addChild(_reportHeader);
    } else {
        _view->addChild(_background);
    }
    // Overrides an earlier SWITCH_LOGO_VISIBILITY, so a screen without the logo has to hide it
    // after switching the background.
    _logo->setVisible(true);
    _view->addChild(_logo);
}

void BackgroundMediator::initReportBg()
{
    if (_reportBackground)
        return;
    _reportBackground = ViewUtils::createView("report_list_big_background");
    _reportHeader = _reportBackground->child("header");
    // Taken out so that each piece is fitted to the screen by itself; as a child, the header would
    // also take on its parent's scaling.
    _reportHeader->removeFromParent();
    device().fullScreenDisplayObject(*_reportBackground);
    device().fullScreenDisplayObject(*_reportHeader);
}

QPointF BackgroundMediator::reportListStartingPos()
{
    initReportBg();
    return _reportHeader->pos() + QPointF(0, _reportHeader->height());
}

}
