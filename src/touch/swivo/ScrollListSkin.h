#pragma once

#include "runtime/display/Graphics.h"
#include "touch/swivo/Skin.h"

namespace oru::touch {

/// The default skin of a scroll list: a plain grey background.
class ScrollListSkin : public Skin {
public:
    void initializeDisplay(int width, int height) override;
    void updateDisplay(int width, int height) override;

protected:
    virtual void updateBackground(Graphics& background, int width, int height);
    void clearDisplay() override;
};

}
