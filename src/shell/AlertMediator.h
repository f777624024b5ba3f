#pragma once

#include "core/notifications/AlertNfts.h"
#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "shell/ViewMediator.h"

namespace oru::shell {

/// Shows one box at a time over the dimmed screen; a tap beside the box closes it without calling back.
class AlertMediator final : public ViewMediator, public core::AlertNfts {
public:
    explicit AlertMediator(std::shared_ptr<Container> layer);

private:
    void onRegister() override;
    void showAlert(const core::AlertRequest& request);
    std::shared_ptr<Node> createBox(const core::AlertRequest& request);
    std::shared_ptr<Node> createOkBox(const core::AlertRequest& request);
    std::shared_ptr<Node> createOkCancelBox(const core::AlertRequest& request);
    std::shared_ptr<Node> createSecurityBox(const core::AlertRequest& request);
    void dropView();

    const std::shared_ptr<Container> _mask = std::make_shared<Container>();
    std::shared_ptr<Node> _box;
};

}
