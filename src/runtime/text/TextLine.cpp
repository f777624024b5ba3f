/*
 * Measures one line of text when it is made and paints it in its single format, with the baseline
 * at the node's origin.
 */
#include "runtime/text/TextLine.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oru::inline runtime {
namespace {

QString withoutTrailingSpace(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

}

TextLine::TextLine(QString text, int textStart, const TextFormat& format)
    : _text(std::move(text)), _textStart(textStart), _format(format)
{
    const QFontMetricsF font(format.toFont());
    // Trailing spaces count neither in the width nor in the painting, but stay in _text because
    // textEnd needs them to find the next line.
    _bounds = {0, -font.ascent(), font.horizontalAdvance(withoutTrailingSpace(_text)), font.ascent() + font.descent()};
}

void TextLine::paintContent(const Canvas& canvas) const
{
    QPainter& painter = canvas.inLocal();
    painter.setFont(_format.toFont());
    painter.setPen(_format.color);
    painter.drawText(QPointF(), withoutTrailingSpace(_text));
}

}
