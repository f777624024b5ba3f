/*
 * Declares a panel skin that finds its frame at construction and assembles the rest in
 * initializeDisplay.
 */
#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "shell/list/ScrollIndicator.h"
#include "touch/swivo/Skin.h"

namespace oru::shell {

/// Frames a list panel with the parts of a "selectPanel" symbol.
class SingleSelectPanelSkin final : public touch::Skin {
public:
    explicit SingleSelectPanelSkin(std::shared_ptr<Container> symbol);

    void initializeDisplay(int width, int height) override;
    void updateDisplay(int width, int height) override;

private:
    const std::shared_ptr<Container> _symbol;
    const std::shared_ptr<Node> _frame;
    // Empty until initializeDisplay, since it needs the panel's list, which the constructor is not
    // given.
    std::optional<ScrollIndicator> _indicator;
};

}
