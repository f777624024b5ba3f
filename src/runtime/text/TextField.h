#pragma once

#include "runtime/display/Node.h"
#include "runtime/text/RichText.h"

class QTextLayout;

namespace oru::inline runtime {

/// The measures of one laid-out line.
struct LineMetrics {
    double x = 0;
    double y = 0;
    double width = 0;
    /// Ascent plus descent plus leading.
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

/// A box that shows text and cuts off what does not fit. It is not editable: typing goes to a NativeTextInput.
class TextField : public Node {
public:
    /// The inner margin on each side.
    static constexpr double GUTTER = 2;

    /// Which edge stays put while the box follows its text. A wrapping field changes only its height.
    enum class AutoSize { None, Left, Center, Right };
    enum class VerticalAlign { Top, Middle };

    TextField();
    ~TextField() override;

    const QString& text() const { return _content.text; }
    /// Shows the text as it stands, in the default format.
    void setText(const QString& text);
    void appendText(const QString& text);
    /// Shows simple HTML (see RichText) over the default format.
    void setHtmlText(const QString& html);

    /// The format of text that is set from now on.
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    /// The format of one character; the default format when there is no such character.
    const TextFormat& textFormat(int index = 0) const;
    /// Formats the characters from `begin` up to, but not including, `end`; -1 stands for the end of the text.
    void setTextFormat(const TextFormat& format, int begin = 0, int end = -1);
    /// Changes the size of the present text and keeps its other formats.
    void setFontSize(int size);

    /// The size of the box: setting it never scales the text.
    void setWidth(double width) override;
    void setHeight(double height) override;
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize) { change(_autoSize, autoSize); }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap) { change(_wordWrap, wrap); }
    /// Says that the field is meant for several lines. Line breaks in the text are shown either way.
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool password) { change(_password, password); }

    double textWidth() const;
    double textHeight() const;
    int numLines() const { return int(lines().size()); }
    /// How many lines lie wholly inside the box; at least one.
    int numVisibleLines() const;
    /// Lines count from 0.
    const LineMetrics& lineMetrics(int line) const { return lines().at(line); }
    /// In the field's coordinates; empty when there is no such character.
    QRectF charBounds(int index) const;

protected:
    QRectF contentBounds() const override { return {{}, _size}; }
    void paintContent(const Canvas& canvas) const override;
    Hit hitContent(QPointF point) override { return localBounds().contains(point) ? hitOnSelf() : Hit{}; }

private:
    template <class T>
    void change(T& property, const T& value)
    {
        if (std::exchange(property, value) != value)
            textChanged();
    }

    void textChanged();
    void fitBoxToText();
    const std::vector<LineMetrics>& lines() const;
    void prepareLayout() const;
    double topOffset() const;

    RichText _content;
    TextFormat _defaultFormat;
    QSizeF _size{100, 100};
    AutoSize _autoSize = AutoSize::None;
    VerticalAlign _verticalAlign = VerticalAlign::Top;
    bool _wordWrap = false;
    bool _multiline = false;
    bool _password = false;

    mutable std::unique_ptr<QTextLayout> _layout;
    mutable std::vector<LineMetrics> _lines;
    Raster _glyphs;
};

}
