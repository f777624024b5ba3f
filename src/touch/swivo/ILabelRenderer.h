#pragma once

#include "runtime/display/Container.h"
#include "runtime/text/TextBlock.h"
#include "touch/swivo/IDisposable.h"

namespace oru::touch {

/// Lays a text out as lines, which replace the children of its target container.
class ILabelRenderer : public IDisposable {
public:
    explicit ILabelRenderer(Container& target) : _target(&target) {}

    /// A width or height of 0 means no limit.
    virtual void render(TextElement element, int width, int height) = 0;
    void dispose() override { _target = {}; }

    virtual QString truncationText() const { return {}; }
    virtual void setTruncationText(const QString&) {}
    TextAlign textAlign() const { return _textAlign; }
    void setTextAlign(TextAlign align) { _textAlign = align; }

protected:
    static double lineWidth(int width) { return width == 0 ? 1'000'000 : width; }

    void align(TextLine& line, double width) const
    {
        const double spare = width - line.width();
        line.setX(_textAlign == TextAlign::Center ? spare / 2 : _textAlign == TextAlign::Right ? spare : 0);
    }

    Weak<Container> _target;
    TextBlock _block;
    TextAlign _textAlign = TextAlign::Left;
};

}
