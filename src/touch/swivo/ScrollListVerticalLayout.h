#pragma once

#include "runtime/base/Object.h"
#include "touch/swivo/IScrollListLayout.h"

#include <optional>

namespace oru::touch {

/// Stacks the rows from the top, each as wide as the list's window.
class ScrollListVerticalLayout : public IScrollListLayout {
public:
    void updateDisplay() override { placeRows(true); }
    /// Nothing to do: painting skips the rows outside the window by itself.
    void updateScrollPosition() override {}
    QPointF getPositionFromIndex(int index) const override;
    int getChildIndexAtPosition(double x, double y) const override;
    double getContentWidth() const override { return _contentWidth; }
    double getContentHeight() const override { return _contentHeight; }
    void dispose() override { _target = {}; }

    const BoxPadding& padding() const override { return _padding; }
    void setPadding(const BoxPadding& padding) override;
    ScrollList* target() const override;
    void setTarget(ScrollList* target) override;
    /// Without a fixed height each row keeps its own.
    std::optional<double> itemHeight() const { return _itemHeight; }
    void setItemHeight(std::optional<double> height);
    bool useVariableHeight() const { return _useVariableHeight; }
    void setUseVariableHeight(bool variable);

private:
    void placeRows(bool handOutData);

    Weak<ScrollList> _target;
    double _contentWidth = 0;
    double _contentHeight = 0;
    std::optional<double> _itemHeight;
    BoxPadding _padding;
    bool _useVariableHeight = false;
};

using IScrollListVerticalLayout = ScrollListVerticalLayout;

}
