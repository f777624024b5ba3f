/*
 * Stacks a list's row renderers in one column and records the content size that results. placeRows
 * does the work: updateDisplay and the two height setters run it with the items' data, while a
 * padding change only places the rows again. The lookups from index to position and from position
 * to index read the coordinates that the rows got there, so they answer for the last pass.
 */
#include "touch/swivo/ScrollListVerticalLayout.h"

#include "touch/swivo/DisplayPositionSearch.h"
#include "touch/swivo/ScrollList.h"

namespace oru::touch {

QPointF ScrollListVerticalLayout::getPositionFromIndex(int index) const
{
    const auto row = target() ? target()->getRendererAt(index) : nullptr;
    // The result is a position for the content, not for the row, so it is negative further down:
    // with no padding, a row at y 120 gives (0, -120). A missing row gives the origin.
    return row ? QPointF(0, _padding.top - row->y() - target()->padding().top) : QPointF();
}

int ScrollListVerticalLayout::getChildIndexAtPosition(double, double y) const
{
    if (!target())
        return -1;
    // The end of a row still belongs to it: a row at y 50 with height 40 is not above position 90,
    // but is above 91.
    const auto isAbove = [](const Node& row, double position) { return row.y() + row.height() < position; };
    const auto isWithin = [](const Node& row, double position) { return row.y() <= position; };
    return DisplayPositionSearch::findCellIndexInPosition(target()->renderers(), y, isAbove, isWithin);
}

void ScrollListVerticalLayout::setPadding(const BoxPadding& padding)
{
    if (std::exchange(_padding, padding) != padding)
        placeRows(false);
}

ScrollList* ScrollListVerticalLayout::target() const
{
    return _target.get();
}

void ScrollListVerticalLayout::setTarget(ScrollList* target)
{
    _target = target;
}

void ScrollListVerticalLayout::setItemHeight(std::optional<double> height)
{
    if (std::exchange(_itemHeight, height) != height)
        updateDisplay();
}

void ScrollListVerticalLayout::setUseVariableHeight(bool variable)
{
    if (std::exchange(_useVariableHeight, variable) != variable)
        updateDisplay();
}

void ScrollListVerticalLayout::placeRows(bool handOutData)
{
    const auto list = _target.lock();
    if (!list)
        return;
    double offset = _padding.top;
    for (int i = 0; i < list->rendererAmount(); ++i) {
        const auto row = list->getRendererAt(i);
        row->lock();
        row->setOrientation(OrientationEnum::VERTICAL);
        row->setUseVariableWidth(false);
        row->setUseVariableHeight(_useVariableHeight);
        row->setWidth(list->scrollBounds().width() - _padding.left - _padding.right);
        if (_itemHeight)
            row->setHeight(*_itemHeight);
        if (handOutData)
            row->setData(list->itemAt(i));
        row->unlock();
        row->setPos({0, offset});
        list->addRendererToDisplay(row);
        // The height is read after the data and sizes are set, so the next row starts below the
        // row as it now is. Rows of height 40 with a separator of 2 and no padding lie at 0, 42
        // and 84.
        offset += row->height() + list->seperatorLength();
    }
    _contentWidth = list->scrollBounds().width();
    // The loop also counts a separator after the last row, which is taken off here: three such
    // rows give 126 - 2 = 124.
    _contentHeight = offset - list->seperatorLength() + _padding.bottom;
    list->commitContentChange();
}

}
