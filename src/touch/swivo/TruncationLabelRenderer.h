#pragma once

#include "touch/swivo/ILabelRenderer.h"

namespace oru::touch {

/// Shows one line, which ends in the truncation text when the whole text does not fit.
class TruncationLabelRenderer final : public ILabelRenderer {
public:
    explicit TruncationLabelRenderer(Container& target, QString truncationText = "...")
        : ILabelRenderer(target), _truncationText(std::move(truncationText))
    {}

    void render(TextElement element, int width, int height) override;
    QString truncationText() const override { return _truncationText; }
    void setTruncationText(const QString& text) override { _truncationText = text; }

private:
    QString _truncationText;
};

}
