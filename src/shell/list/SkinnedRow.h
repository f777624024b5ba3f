#pragma once

#include "touch/swivo/DefaultScrollListItemRenderer.h"

namespace oru::shell {

/// A list row that leaves all drawing to its skin, and is redrawn at once when its item or selection changes.
template <class RowSkin, int HEIGHT = 50>
class SkinnedRow final : public touch::DefaultScrollListItemRenderer {
public:
    using DefaultScrollListItemRenderer::DefaultScrollListItemRenderer;

    void setSelected(bool selected) override
    {
        _selected = selected;
        updateDisplay();
    }
    void setData(const touch::Item& data) override
    {
        _data = data;
        updateDisplay();
    }

private:
    void initialize() override
    {
        _height = HEIGHT;
        setCacheAsBitmap(true);
        setInputEnabled(false);
        installSkin(std::make_shared<RowSkin>());
    }
    void createChildren() override {}
};

}
