#pragma once

#include "shell/list/SkinnedRow.h"
#include "shell/list/SymbolRowSkin.h"

namespace oru::shell {

/// Draws a row of the pick list: its label, and a tick when it is selected.
class SingleSelectItemSkin final : public SymbolRowSkin {
public:
    SingleSelectItemSkin() : SymbolRowSkin("selectlistitem") {}

    void updateDisplay(int width, int height) override;
};

using SingleSelectItemRenderer = SkinnedRow<SingleSelectItemSkin>;

}
