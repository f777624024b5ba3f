/*
 * Lays out what the previous line left of the text, keeps only the first line of that layout and
 * returns it as a TextLine.
 */
#include "runtime/text/TextBlock.h"

#include <QTextLayout>

namespace oru::inline runtime {

std::shared_ptr<TextLine> TextBlock::createTextLine(const TextLine* previous, double width) const
{
    const int start = previous ? previous->textEnd() : 0;
    QString rest = _content.text.mid(start);
    if (rest.isEmpty())
        return nullptr;

    const ElementFormat& element = _content.format;
    const TextFormat format{.font = element.fontName, .size = element.fontSize, .color = element.color};
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(element.breakOpportunity == ElementFormat::BreakOpportunity::Auto
                           ? QTextOption::WrapAtWordBoundaryOrAnywhere
                           : QTextOption::WrapAnywhere);
    // One character stands in for another, so lengths in the layout also hold for the content,
    // from which the line is cut with its own line breaks.
    QTextLayout layout(rest.replace('\n', QChar::LineSeparator), format.toFont());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();

    // Even a single character can be wider than the line.
    if (line.horizontalAdvance() > width)
        return nullptr;
    return std::make_shared<TextLine>(_content.text.mid(start, line.textLength()), start, format);
}

}
