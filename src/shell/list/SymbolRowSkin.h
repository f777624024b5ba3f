#pragma once

#include "runtime/display/Container.h"
#include "shell/ViewUtils.h"
#include "touch/swivo/Skin.h"
#include "touch/swivo/SwivoComponent.h"

namespace oru::shell {

/// Draws a list row from one symbol of the skin, which lies beneath everything else of the row.
class SymbolRowSkin : public touch::Skin {
public:
    void initializeDisplay(int width, int height) override
    {
        Skin::initializeDisplay(width, height);
        target()->addChildAt(_symbol, 0);
        updateDisplay(width, height);
    }

protected:
    explicit SymbolRowSkin(const QString& symbol) : _symbol(ViewUtils::createView(symbol)) {}

    const std::shared_ptr<Container> _symbol;
};

}
