#pragma once

#include "runtime/text/TextLine.h"

namespace oru::inline runtime {

/// The format of a TextElement.
struct ElementFormat {
    /// With None a line is filled to its last atom; with Auto it ends between words.
    enum class BreakOpportunity { None, Auto };

    QString fontName = "Arial";
    int fontSize = 12;
    QColor color = Qt::black;
    BreakOpportunity breakOpportunity = BreakOpportunity::Auto;
};

struct TextElement {
    QString text;
    ElementFormat format;
};

/// Lays a text out one line at a time.
class TextBlock {
public:
    const TextElement& content() const { return _content; }
    void setContent(TextElement content) { _content = std::move(content); }

    /// The line after `previous` (the first when that is null); null when the text is used up or not one atom fits.
    std::shared_ptr<TextLine> createTextLine(const TextLine* previous, double width) const;

private:
    TextElement _content;
};

}
