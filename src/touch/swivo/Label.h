#pragma once

#include "touch/swivo/MultilineLabelRenderer.h"
#include "touch/swivo/SwivoComponent.h"
#include "touch/swivo/TruncationLabelRenderer.h"

namespace oru::touch {

/// Shows a text on one line that is cut to fit or on several lines, and can take the size of its text.
class Label : public SwivoComponent {
public:
    using Format = std::shared_ptr<const ElementFormat>;

    using SwivoComponent::SwivoComponent;
    static Format defaultFormat();
    void dispose() override;

    int measuredWidth() const { return _measuredWidth; }
    int measuredHeight() const { return _measuredHeight; }
    double width() const override { return _autosize ? _measuredWidth : _width; }
    double height() const override { return _autosize ? _measuredHeight : _height; }

    const std::optional<QString>& text() const { return _text; }
    void setText(const std::optional<QString>& text);
    const Format& format() const { return _format; }
    void setFormat(const Format& format) { restyle(_format, format); }
    QString truncationText() const { return _truncationRenderer.truncationText(); }
    void setTruncationText(const QString& text);
    bool truncate() const { return _truncate; }
    /// Any change selects the one-line layout.
    void setTruncate(bool truncate);
    bool autosize() const { return _autosize; }
    void setAutosize(bool autosize) { restyle(_autosize, autosize); }
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline);
    TextAlign textAlign() const { return _textAlign; }
    void setTextAlign(TextAlign align);

protected:
    void initialize() override { _height = 20; }
    void render() override;
    virtual void invalidateTextDisplay();
    void invalidateSize() override;
    void setRendererState(ILabelRenderer& renderer) { _renderer = &renderer; }

private:
    /// Queues at most one text pass for each update pass.
    void requestTextPass();

    template <class T>
    bool restyle(T& property, const T& value)
    {
        const bool differs = std::exchange(property, value) != value;
        if (differs && _text)
            requestTextPass();
        return differs;
    }

    std::optional<QString> _text;
    Format _format = defaultFormat();
    bool _truncate = true;
    bool _autosize = false;
    bool _multiline = false;
    TextAlign _textAlign = TextAlign::Left;
    TruncationLabelRenderer _truncationRenderer{*this};
    MultilineLabelRenderer _multilineRenderer{*this};
    ILabelRenderer* _renderer = &_truncationRenderer;
    int _measuredWidth = 0;
    int _measuredHeight = 0;
    bool _hasRequestForInvalidationOnDisplay = false;
};

}
