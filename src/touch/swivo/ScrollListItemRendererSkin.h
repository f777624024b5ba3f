#pragma once

#include "touch/swivo/Label.h"

namespace oru::touch {

/// The skin of the default row: white, or grey when selected, with the label at the row's padding.
class ScrollListItemRendererSkin : public Skin {
public:
    void initializeDisplay(int width, int height) override;
    void updateDisplay(int width, int height) override;

protected:
    virtual Label::Format getDefaultFormat() { return Label::defaultFormat(); }
    virtual void updateBackground(Graphics& background, int width, int height);
    virtual void updateLabel(Label& label, int width, int height);
    virtual void updateLayout(int width, int height);

private:
    void redraw(int width, int height);
};

}
