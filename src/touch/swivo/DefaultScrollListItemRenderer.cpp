/*
 * Keeps a row's label and size in step with its item. Property changes go through
 * invalidateProperty(), which queues an update or, under a lock, sets _isDirty; unlock() then
 * calls invalidateData() directly instead of queueing it. Depending on the two variable-size
 * flags, the label is fitted to the row or the row to the label.
 */
#include "touch/swivo/DefaultScrollListItemRenderer.h"

#include "touch/swivo/ScrollListItemRendererSkin.h"

namespace oru::touch {

void DefaultScrollListItemRenderer::unlock()
{
    _isLocked = false;
    if (_isDirty)
        invalidateData();
}

void DefaultScrollListItemRenderer::setSelected(bool selected)
{
    changeProperty(_selected, selected, &DefaultScrollListItemRenderer::invalidateSelected);
}

void DefaultScrollListItemRenderer::setOrientation(OrientationEnum orientation)
{
    changeProperty(_orientation, orientation, &DefaultScrollListItemRenderer::invalidateOrientation);
}

void DefaultScrollListItemRenderer::setWidth(double width)
{
    // The text breaks elsewhere at another width, and the layout is about to ask for the height.
    if (_isLocked && _useVariableHeight && width != _width)
        _isDirty = true;
    // The check above needs the old _width, so the base gets the new one only now.
    SwivoComponent::setWidth(width);
}

void DefaultScrollListItemRenderer::initialize()
{
    _height = 48;
    updatePadding(3, 3, 3, 3);
    setCacheAsBitmap(true);
    setInputEnabled(false);
    installSkin(std::make_shared<ScrollListItemRendererSkin>());
}

void DefaultScrollListItemRenderer::createChildren()
{
    _background = std::make_shared<Shape>();
    addChild(_background);
    _label = make<Label>();
    _label->setMultiline(true);
    _label->setAutosize(true);
    addChild(_label);
}

void DefaultScrollListItemRenderer::updateDisplay()
{
    if (_label)
        _label->draw();
    SwivoComponent::updateDisplay();
}

void DefaultScrollListItemRenderer::invalidateSize()
{
    fitLabel();
    SwivoComponent::invalidateSize();
}

void DefaultScrollListItemRenderer::invalidateData()
{
    if (!_data)
        return;
    if (_label) {
        // With a fixed width the label must have its final width before its text is set and drawn,
        // because the height read below depends on the line breaks.
        if (!_useVariableWidth)
            fitLabel();
        _label->setText(_data->field(_labelField));
        _label->draw();
        // A label 20 high with the initial padding of 3 makes the row 26 high, in place of the
        // initial 48.
        if (_useVariableHeight)
            _height = _label->height() + _padding.top + _padding.bottom;
        if (_useVariableWidth)
            _width = _label->width() + _padding.left + _padding.right;
    }
    updateDisplay();
    _isDirty = false;
}

void DefaultScrollListItemRenderer::invalidateSelected()
{
    _skinState = _selected ? BasicStateEnum::SELECTED : BasicStateEnum::NORMAL;
    invalidateSize();
}

void DefaultScrollListItemRenderer::invalidateProperty(const Callback<>& update)
{
    if (_isLocked)
        _isDirty = true;
    else
        invalidate(update);
}

void DefaultScrollListItemRenderer::fitLabel()
{
    // A row 200 wide with a padding of 3 on both sides leaves 194 for the label.
    if (_label)
        _label->setWidth(_width - _padding.left - _padding.right);
}

}
