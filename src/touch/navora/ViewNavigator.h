#pragma once

#include "runtime/display/Container.h"
#include "touch/navora/ViewNavigatorBase.h"

namespace oru::touch {

/// Shows the top one of a stack of views, clipped to its size; without a size it follows the stage's.
class ViewNavigator final : public Container, public ViewNavigatorBase {
public:
    explicit ViewNavigator(ViewSource firstView = {}, ViewProps firstViewProps = {}, std::any firstViewContext = {},
                           Transition firstViewTransition = {});

    /// 0 stands for no size.
    void setSize(double width, double height);
    double width() const override;
    double height() const override;
    void setWidth(double width) override { setSize(width, _size.height()); }
    void setHeight(double height) override { setSize(_size.width(), height); }

private:
    void handleFirstAddition();
    void resizeContent();

    QSizeF _size{0, 0};
};

using IViewNavigator = ViewNavigator;

}
