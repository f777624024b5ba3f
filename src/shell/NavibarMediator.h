#pragma once

#include "core/notifications/NavibarNfts.h"
#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"
#include "shell/ViewMediator.h"

namespace oru::shell {

/// Runs the bar at the top of the screen: a title, and a back button whose action the current screen supplies.
class NavibarMediator final : public ViewMediator, public core::NavibarNfts {
public:
    explicit NavibarMediator(std::shared_ptr<Container> view);

private:
    void onRegister() override;
    void onShow(const core::NaviRequest& request);
    void onHide();
    void onBack();
    void updateTitle(const QString& title) { _view->child<TextField>("title")->setText(title); }

    Callback<> _backAction;
};

}
