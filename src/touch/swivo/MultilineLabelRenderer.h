#pragma once

#include "touch/swivo/ILabelRenderer.h"

namespace oru::touch {

/// Breaks a text between words into as many lines as fit, aligned within the widest of them.
class MultilineLabelRenderer final : public ILabelRenderer {
public:
    using ILabelRenderer::ILabelRenderer;

    void render(TextElement element, int width, int height) override;
};

}
