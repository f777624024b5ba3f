#pragma once

#include "touch/swivo/BoxPadding.h"
#include "touch/swivo/IDisposable.h"

#include <QPointF>

namespace oru::touch {

class ScrollList;

/// Places the rows of a scroll list.
class IScrollListLayout : public IDisposable {
public:
    /// Hands each row its item, places it, and ends with the list's commitContentChange.
    virtual void updateDisplay() = 0;
    virtual void updateScrollPosition() = 0;
    /// The scroll position that brings the row to the top.
    virtual QPointF getPositionFromIndex(int index) const = 0;
    /// -1 when no row lies at this point of the content.
    virtual int getChildIndexAtPosition(double x, double y) const = 0;
    virtual double getContentWidth() const = 0;
    virtual double getContentHeight() const = 0;

    virtual const BoxPadding& padding() const = 0;
    virtual void setPadding(const BoxPadding& padding) = 0;
    virtual ScrollList* target() const = 0;
    virtual void setTarget(ScrollList* target) = 0;
};

}
