/*
 * Paints a scroll list's background display in one flat colour, both when the skin is first shown
 * and on each update, and empties that display when the skin is disposed of.
 */
#include "touch/swivo/ScrollListSkin.h"

#include "touch/swivo/ScrollList.h"

namespace oru::touch {

void ScrollListSkin::initializeDisplay(int width, int height)
{
    Skin::initializeDisplay(width, height);
    updateBackground(targetAs<ScrollList>().backgroundDisplay(), width, height);
}

void ScrollListSkin::updateDisplay(int width, int height)
{
    Skin::updateDisplay(width, height);
    updateBackground(targetAs<ScrollList>().backgroundDisplay(), width, height);
}

void ScrollListSkin::updateBackground(Graphics& background, int width, int height)
{
    background.clear();
    background.fillRect(QRectF(0, 0, width, height), rgb(0x999999));
}

void ScrollListSkin::clearDisplay()
{
    // The check comes first because targetAs throws without a target, and a skin may be disposed
    // of before it was given one.
    if (target())
        targetAs<ScrollList>().backgroundDisplay().clear();
}

}
