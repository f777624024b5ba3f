#pragma once

#include "touch/swivo/ScrollListSkin.h"

namespace oru::shell {

/// Leaves a list without a background of its own.
class ScrollSkin final : public touch::ScrollListSkin {
private:
    void updateBackground(Graphics& background, int, int) override { background.clear(); }
};

}
