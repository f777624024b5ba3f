#pragma once

#include "core/notifications/SelectControlNfts.h"
#include "runtime/display/Container.h"
#include "shell/ViewMediator.h"
#include "touch/viewcomponents/ListPanel.h"

namespace oru::shell {

/// Shows a single-choice list over the dimmed screen; a tap on a row chooses, a tap beside the list cancels.
class SelectControlMediator final : public ViewMediator, public core::SelectControlNfts {
public:
    explicit SelectControlMediator(std::shared_ptr<Container> layer);

private:
    void onRegister() override { onTap(_mask, {this, &SelectControlMediator::onCancel}); }
    void show(const core::SelectRequest& request);
    void hide();
    std::shared_ptr<touch::ListPanel> createSingleList() const;
    void awaitChoice();
    void onSelected();
    void onCancel();

    const std::shared_ptr<Container> _mask = std::make_shared<Container>();
    std::shared_ptr<touch::ListPanel> _panel;
    core::SelectRequest _request;
};

}
