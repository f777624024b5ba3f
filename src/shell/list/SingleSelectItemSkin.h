#pragma once

#include "runtime/display/Container.h"
#include "shell/ViewUtils.h"
#include "shell/list/SkinnedRow.h"
#include "touch/swivo/Skin.h"

namespace oru::shell {

/// Draws a row of the pick list: its label, and a tick when it is selected.
class SingleSelectItemSkin final : public touch::Skin {
public:
    void initializeDisplay(int width, int height) override;
    void updateDisplay(int width, int height) override;

private:
    const std::shared_ptr<Container> _symbol = ViewUtils::createView("selectlistitem");
};

using SingleSelectItemRenderer = SkinnedRow<SingleSelectItemSkin>;

}
