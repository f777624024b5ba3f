#pragma once

#include "runtime/display/Node.h"
#include "runtime/text/TextFormat.h"

namespace oru::inline runtime {

/// One line made by a TextBlock. Its origin lies on its baseline.
class TextLine : public Node {
public:
    TextLine(QString text, int textStart, const TextFormat& format);

    const QString& text() const { return _text; }
    /// Where in the block's text the next line starts.
    int textEnd() const { return _textStart + atomCount(); }
    int atomCount() const { return int(_text.size()); }
    double ascent() const { return -_bounds.top(); }
    double descent() const { return _bounds.bottom(); }
    double textHeight() const { return _bounds.height(); }

protected:
    QRectF contentBounds() const override { return _bounds; }
    void paintContent(const Canvas& canvas) const override;

private:
    QString _text;
    int _textStart;
    TextFormat _format;
    QRectF _bounds;
};

}
