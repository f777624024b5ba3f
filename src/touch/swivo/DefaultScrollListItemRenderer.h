#pragma once

#include "runtime/display/Shape.h"
#include "touch/swivo/Label.h"
#include "touch/swivo/ListItem.h"

namespace oru::touch {

/// The base of every list row. By itself it shows one field of its item in a label, and takes no pointer input.
class DefaultScrollListItemRenderer : public SwivoComponent {
public:
    using SwivoComponent::SwivoComponent;

    /// A locked row only notes its changes; unlocking applies them at once, so that its height can be read.
    void lock() { _isLocked = true; }
    void unlock();

    /// A subclass that makes no children draws on the row itself and has no label.
    Graphics& backgroundDisplay() { return _background ? _background->graphics() : graphics(); }
    const std::shared_ptr<Label>& labelDisplay() const { return _label; }

    bool selected() const { return _selected; }
    virtual void setSelected(bool selected);
    const Item& data() const { return _data; }
    virtual void setData(const Item& data) { changeProperty(_data, data); }
    bool useVariableWidth() const { return _useVariableWidth; }
    void setUseVariableWidth(bool variable) { changeProperty(_useVariableWidth, variable); }
    bool useVariableHeight() const { return _useVariableHeight; }
    void setUseVariableHeight(bool variable) { changeProperty(_useVariableHeight, variable); }
    OrientationEnum orientation() const { return _orientation; }
    void setOrientation(OrientationEnum orientation);
    const QString& labelField() const { return _labelField; }
    /// Counts from the next time that the row applies its data.
    void setLabelField(const QString& field) { _labelField = field; }
    void setPadding(const BoxPadding& padding) override { changeProperty(_padding, padding); }
    void setWidth(double width) override;

protected:
    void initialize() override;
    void createChildren() override;
    void updateDisplay() override;
    void invalidateSize() override;
    virtual void invalidateData();
    virtual void invalidateSelected();
    virtual void invalidateOrientation() { updateDisplay(); }
    /// Queues the update, or marks a locked row dirty.
    void invalidateProperty(const Callback<>& update);

    std::shared_ptr<Shape> _background;
    std::shared_ptr<Label> _label;
    bool _isDirty = false;
    bool _isLocked = false;
    bool _useVariableWidth = false;
    bool _useVariableHeight = false;
    OrientationEnum _orientation = OrientationEnum::VERTICAL;
    QString _labelField = "label";
    Item _data;
    bool _selected = false;

private:
    using Update = void (DefaultScrollListItemRenderer::*)();

    template <class T>
    void changeProperty(T& property, const T& value, Update update = &DefaultScrollListItemRenderer::invalidateData)
    {
        if (std::exchange(property, value) != value)
            invalidateProperty({this, update});
    }

    void fitLabel();
};

using IScrollListItemRenderer = DefaultScrollListItemRenderer;

}
