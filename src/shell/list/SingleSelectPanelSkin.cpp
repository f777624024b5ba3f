/*
 * Moves the parts of a symbol into a list panel when the display is initialised, and on later
 * updates resizes only the frame.
 */
#include "shell/list/SingleSelectPanelSkin.h"

#include "shell/list/ScrollSkin.h"
#include "touch/viewcomponents/ListPanel.h"

namespace oru::shell {

SingleSelectPanelSkin::SingleSelectPanelSkin(std::shared_ptr<Container> symbol)
    : _symbol(std::move(symbol)), _frame(_symbol->child("frame"))
{}

void SingleSelectPanelSkin::initializeDisplay(int width, int height)
{
    Skin::initializeDisplay(width, height);
    auto& panel = targetAs<touch::ListPanel>();
    const auto& list = panel.contentList();
    list->setSkin(std::make_shared<ScrollSkin>());
    list->setSeperatorLength(2);
    // Must come before the loop below: the indicator looks up "bar" and "block" in the symbol,
    // which gives them up when they become the panel's children.
    _indicator.emplace(*list, *_symbol);

    const auto body = _symbol->child("bodyContainer");
    panel.addChildAt(body, 0);
    for (const char* name : {"bar", "block", "frame", "title"})
        panel.addChild(_symbol->child(name));
    list->setPos(body->pos());
    panel.setContentListSize({0, 0, body->width(), body->height()});
}

void SingleSelectPanelSkin::updateDisplay(int width, int height)
{
    Skin::updateDisplay(width, height);
    _frame->setWidth(width);
    _frame->setHeight(height);
}

}
