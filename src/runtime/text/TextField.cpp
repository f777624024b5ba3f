/*
 * Lays out formatted text in a box, measures its lines and paints those that fit. Changes to the
 * text, its formats or the box end in textChanged, which drops the layout and, with an automatic
 * size, fits the box again. The layout is rebuilt on demand by lines(), so the measuring methods
 * go through that before they touch it.
 */
#include "runtime/text/TextField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace oru::inline runtime {
namespace {

// The line width of a field that does not wrap, wide enough that in practice only line breaks end
// a line.
constexpr double UNBOUNDED = 1e6;

// The part of the spare room that goes to the left of a line.
double shareBefore(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

}

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(const QString& text)
{
    RichText content;
    content.append(text, _defaultFormat);
    _content = std::move(content);
    textChanged();
}

void TextField::appendText(const QString& text)
{
    _content.append(text, _defaultFormat);
    textChanged();
}

void TextField::setHtmlText(const QString& html)
{
    _content = RichText::fromHtml(html, _defaultFormat);
    textChanged();
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    _defaultFormat = format;
    // An empty field is measured in the default format, so only then does a new one change the
    // layout.
    if (text().isEmpty())
        textChanged();
}

const TextFormat& TextField::textFormat(int index) const
{
    return index >= 0 && index < text().size() ? _content.formats[index] : _defaultFormat;
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    const int length = int(text().size());
    // A range that reaches outside the text is cut to it, and any negative end means the end of
    // the text.
    for (int i = std::max(begin, 0); i < (end < 0 ? length : std::min(end, length)); ++i)
        _content.formats[i] = format;
    textChanged();
}

void TextField::setFontSize(int size)
{
    for (TextFormat& format : _content.formats)
        format.size = size;
    textChanged();
}

void TextField::setWidth(double width)
{
    // The given width is in the parent's scale and the box in the field's own: at a scale of 2, a
    // width of 100 makes a box of 50.
    change(_size, QSizeF(width / std::abs(scaleX()), _size.height()));
}

void TextField::setHeight(double height)
{
    change(_size, QSizeF(_size.width(), height / std::abs(scaleY())));
}

double TextField::textWidth() const
{
    // There is always a line to take the maximum of, as an empty text still lays out one.
    return std::ranges::max(lines(), {}, &LineMetrics::width).width;
}

double TextField::textHeight() const
{
    const LineMetrics& last = lines().back();
    // The first line starts at GUTTER, which is taken off again, and the leading of the last line
    // does not count. A single line with ascent 10 and descent 3 gives 2 + 10 + 3 - 2 = 13.
    return last.y + last.ascent + last.descent - GUTTER;
}

int TextField::numVisibleLines() const
{
    const auto fits = [this](const LineMetrics& line) {
        // The small tolerance keeps a rounding error from hiding the last line of a box that was
        // fitted to its text.
        return line.y + line.ascent + line.descent <= _size.height() - GUTTER + 0.01;
    };
    return std::max(int(std::ranges::count_if(lines(), fits)), 1);
}

QRectF TextField::charBounds(int index) const
{
    if (index < 0 || index >= text().size())
        return {};
    // Called before _layout is used, since this is what builds it.
    const auto& all = lines();
    const QTextLine line = _layout->lineForTextPosition(index);
    const LineMetrics& metrics = all.at(line.lineNumber());
    const double left = line.cursorToX(index);
    return {left, metrics.y + topOffset(), line.cursorToX(index + 1) - left, metrics.ascent + metrics.descent};
}

void TextField::textChanged()
{
    // A missing layout is the mark that _lines is out of date, so it must go before fitBoxToText
    // measures.
    _layout.reset();
    _glyphs.discard();
    if (_autoSize != AutoSize::None)
        fitBoxToText();
    contentChanged();
}

void TextField::fitBoxToText()
{
    _size.setHeight(textHeight() + 2 * GUTTER);
    if (_wordWrap)
        return;
    const TextFormat& format = textFormat();
    const double width = textWidth() + format.leftMargin + format.indent + format.rightMargin + 2 * GUTTER;
    const double share = _autoSize == AutoSize::Left ? 0 : _autoSize == AutoSize::Center ? 0.5 : 1;
    // Moves the box by the share of the change that falls on its left edge. When it shrinks from
    // 100 to 60 at scale 1, x grows by 0 for Left, 20 for Center and 40 for Right.
    setX(x() + (_size.width() - width) * share * scaleX());
    _size.setWidth(width);
    // The lines were aligned within the old width and have to be laid out again.
    _layout.reset();
}

void TextField::prepareLayout() const
{
    // The dots of the platform's own password field, so that nothing changes when an edit opens or ends.
    QString shown = _password ? QString(text().size(), u'●') : text();
    // Each replacement is one unit for one, so an index into the text is also an index into the
    // layout and the formats.
    shown.replace('\n', QChar::LineSeparator).replace('\r', QChar(0x200B));
    _layout = std::make_unique<QTextLayout>(shown, textFormat().toFont());
    _layout->setCacheEnabled(true);

    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    _layout->setTextOption(option);

    QList<QTextLayout::FormatRange> ranges;
    for (int i = 0; i < shown.size(); ++i) {
        const TextFormat& format = _content.formats[i];
        // Neighbours with equal formats share a range: formats A, A, B give one range of length 2
        // at 0 and one of length 1 at 2.
        if (i == 0 || format != _content.formats[i - 1]) {
            ranges.append({i, 0, {}});
            ranges.last().format.setFont(format.toFont());
            ranges.last().format.setForeground(format.color);
        }
        ++ranges.last().length;
    }
    _layout->setFormats(ranges);
}

const std::vector<LineMetrics>& TextField::lines() const
{
    if (_layout)
        return _lines;
    prepareLayout();
    _lines.clear();
    _layout->beginLayout();
    double top = GUTTER;
    for (QTextLine line = _layout->createLine(); line.isValid(); line = _layout->createLine()) {
        const TextFormat& format = textFormat(line.textStart());
        const double left = GUTTER + format.leftMargin + (_lines.empty() ? format.indent : 0);
        const double room = _size.width() - left - format.rightMargin - GUTTER;
        line.setLineWidth(_wordWrap ? room : UNBOUNDED);

        // The format's own font sets the height, so that a line is as high in Chinese as in English.
        const TextFormat* largest = &format;
        for (int i = line.textStart(); i < line.textStart() + line.textLength(); ++i)
            largest = textFormat(i).size > largest->size ? &textFormat(i) : largest;
        const QFontMetricsF font(largest->toFont());

        const double width = line.horizontalAdvance();
        // A line wider than its room starts at the left margin whatever its alignment. With a room
        // of 96 and a width of 40, Center adds 28.
        const LineMetrics metrics{.x = left + std::max(room - width, 0.0) * shareBefore(format.align),
                                  .y = top,
                                  .width = width,
                                  .height = font.ascent() + font.descent() + format.leading,
                                  .ascent = font.ascent(),
                                  .descent = font.descent(),
                                  .leading = format.leading};
        // Puts the baseline at the metrics' ascent below the top, even where a fallback font gives
        // the laid-out line another ascent.
        line.setPosition({metrics.x, top + metrics.ascent - line.ascent()});
        _lines.push_back(metrics);
        top += metrics.height;
    }
    _layout->endLayout();
    return _lines;
}

double TextField::topOffset() const
{
    const double spare = _size.height() - 2 * GUTTER - textHeight();
    // Several lines that overflow stay at the top so that the first ones can be read, while a
    // single line is centred even then. In a box 20 high, a line of 24 has a spare of -8 and moves
    // up by 4.
    return _verticalAlign == VerticalAlign::Middle && (spare > 0 || numLines() == 1) ? spare / 2 : 0;
}

void TextField::paintContent(const Canvas& canvas) const
{
    if (text().isEmpty())
        return;
    _glyphs.paint(canvas, contentBounds(), [this](const Canvas& bitmap) {
        // This and numVisibleLines both call lines(), so the layout exists when its lines are
        // drawn.
        const QPointF origin(0, topOffset());
        const int shown = numVisibleLines();
        QPainter& painter = bitmap.inLocal();
        for (int line = 0; line < shown; ++line)
            _layout->lineAt(line).draw(&painter, origin);
    });
}

}
