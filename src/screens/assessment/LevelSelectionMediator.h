#pragma once

#include "core/notifications/LevelSelectionNfts.h"
#include "runtime/display/Button.h"
#include "shell/ViewMediator.h"

namespace oru::screens {

/// The start-level page: its two buttons start the test in the low or the high group.
class LevelSelectionMediator final : public shell::ViewMediator, public core::LevelSelectionNfts {
public:
    /// The view is a "selectTestingGrade".
    explicit LevelSelectionMediator(std::shared_ptr<Container> view);

private:
    void onRegister() override;

    void activate();
    void goBack();
    void choose(const Event& event);
    void enableButtons(bool enabled);

    std::shared_ptr<Button> _low;
    std::shared_ptr<Button> _high;
};

}
