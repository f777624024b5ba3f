#pragma once

#include "core/notifications/ToolbarNfts.h"
#include "runtime/display/Container.h"
#include "shell/ViewMediator.h"

namespace oru::shell {

/// Runs the tab bar at the bottom of the screen, with its count of unsent reports and its new-version dot.
class ToolbarMediator final : public ViewMediator, public core::ToolbarNfts, public core::IToolbar {
public:
    explicit ToolbarMediator(std::shared_ptr<Container> view);

    /// A disabled toolbar is dimmed.
    void setEnabled(bool enabled);
    double globalY() const override { return _view->localToGlobal({}).y(); }

private:
    void onRegister() override;
    void rePosition();
    void hightlightButton(Tab tab);
    void launch(Tab tab, Notice<> notice);
    void checkUnsentReportCount();
    void updateNewVersionIndicator();

    const std::shared_ptr<Container> _buttons;
    std::shared_ptr<Container> _mask;
};

}
