#include "touch/swivo/Label.h"

#include "util/ContainerUtil.h"

namespace oru::touch {

Label::Format Label::defaultFormat()
{
    static const Format format = std::make_shared<ElementFormat>(ElementFormat{
        .fontName = "DroidSans", .fontSize = 14, .breakOpportunity = ElementFormat::BreakOpportunity::None});
    return format;
}

void Label::dispose()
{
    SwivoComponent::dispose();
    ContainerUtil::removeAllChildren(*this);
    _truncationRenderer.dispose();
    _multilineRenderer.dispose();
}

void Label::setText(const std::optional<QString>& text)
{
    if (std::exchange(_text, text) != text)
        requestTextPass();
}

void Label::setTruncationText(const QString& text)
{
    if (text == truncationText())
        return;
    _truncationRenderer.setTruncationText(text);
    if (_truncate)
        requestTextPass();
}

void Label::setTruncate(bool truncate)
{
    if (restyle(_truncate, truncate))
        setRendererState(_truncationRenderer);
}

void Label::setMultiline(bool multiline)
{
    if (!restyle(_multiline, multiline))
        return;
    if (multiline)
        setRendererState(_multilineRenderer);
    else
        setRendererState(_truncationRenderer);
}

void Label::setTextAlign(TextAlign align)
{
    restyle(_textAlign, align);
    _truncationRenderer.setTextAlign(align);
    _multilineRenderer.setTextAlign(align);
}

void Label::render()
{
    _hasRequestForInvalidationOnDisplay = false;
    SwivoComponent::render();
}

void Label::invalidateTextDisplay()
{
    _renderer->render({_text.value_or(QString()), *_format}, _autosize && !_multiline ? 0 : int(_width),
                      _autosize ? 0 : int(_height));
    if (children().empty())
        return;
    const auto& last = static_cast<const TextLine&>(*children().back());
    _measuredWidth = int(localBounds().width());
    _measuredHeight = int(localBounds().height() + last.ascent() - 2 * last.descent());
}

void Label::invalidateSize()
{
    _measuredWidth = int(_width);
    _measuredHeight = int(_height);
    invalidateTextDisplay();
}

void Label::requestTextPass()
{
    if (!std::exchange(_hasRequestForInvalidationOnDisplay, true))
        invalidate({this, &Label::invalidateTextDisplay});
}

}
