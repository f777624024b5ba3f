/*
 * Lays a text over a button skin and, with auto-size on, fits the skin to the text. The setters
 * end in draw, which does the fitting.
 */
#include "exercise/media/AutoSizeWordButton.h"

namespace oru::exercise {

AutoSizeWordButton::AutoSizeWordButton(std::shared_ptr<Button> skin) : _skin(std::move(skin))
{
    _skin->setEnabled(true);
    _skin->setMouseEnabled(true);
    addChild(_skin);

    _label->setDefaultTextFormat(textformat);
    // Measures one wide letter, which draw adds to the text width as spare room.
    _label->setText("W");
    _letterWidth = int(_label->textWidth());
    _label->setText("    ");
    _label->setMouseEnabled(false);
    _label->setHeight(_skin->height());
    _label->setVerticalAlign(TextField::VerticalAlign::Middle);
    addChild(_label);
}

void AutoSizeWordButton::setLabel(const QString& text)
{
    _label->setText(text);
    draw();
}

void AutoSizeWordButton::setAutoSize(bool on)
{
    _autoSize = on;
    _label->setAutoSize(on ? TextField::AutoSize::Left : TextField::AutoSize::None);
    draw();
}

void AutoSizeWordButton::setPadding(int padding)
{
    _padding = padding;
    draw();
}

void AutoSizeWordButton::setLeastWidth(double width)
{
    _leastWidth = width;
    draw();
}

void AutoSizeWordButton::setTextFormat(const TextFormat& format)
{
    _label->setDefaultTextFormat(format);
    draw();
}

void AutoSizeWordButton::draw()
{
    if (!_autoSize)
        return;
    // With padding 10, letter width 12 and least width 120, a text of 80 gives a label of 110 and
    // a skin of 120; a text of 150 gives 162 and 172.
    _label->setWidth(std::max(_label->textWidth() + _letterWidth, _leastWidth - _padding));
    _skin->setWidth(_label->width() + _padding);
    _label->setPos(QPointF(_padding, _padding));
}

}
