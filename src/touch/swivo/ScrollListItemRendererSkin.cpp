#include "touch/swivo/ScrollListItemRendererSkin.h"

#include "touch/swivo/DefaultScrollListItemRenderer.h"

namespace oru::touch {

void ScrollListItemRendererSkin::initializeDisplay(int width, int height)
{
    Skin::initializeDisplay(width, height);
    redraw(width, height);
}

void ScrollListItemRendererSkin::updateDisplay(int width, int height)
{
    Skin::updateDisplay(width, height);
    redraw(width, height);
}

void ScrollListItemRendererSkin::updateBackground(Graphics& background, int width, int height)
{
    background.clear();
    background.fillRect(QRectF(0, 0, width, height),
                        rgb(_currentState == BasicStateEnum::SELECTED ? 0xDDDDDD : 0xFFFFFF));
}

void ScrollListItemRendererSkin::updateLabel(Label& label, int, int)
{
    label.setFormat(getDefaultFormat());
}

void ScrollListItemRendererSkin::updateLayout(int, int)
{
    const auto& row = targetAs<DefaultScrollListItemRenderer>();
    row.labelDisplay()->setPos(QPointF(row.padding().left, row.padding().top));
}

void ScrollListItemRendererSkin::redraw(int width, int height)
{
    auto& row = targetAs<DefaultScrollListItemRenderer>();
    updateBackground(row.backgroundDisplay(), width, height);
    if (row.labelDisplay()) {
        updateLabel(*row.labelDisplay(), width, height);
        updateLayout(width, height);
    }
}

}
