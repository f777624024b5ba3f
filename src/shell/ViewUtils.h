#pragma once

#include "core/vo/UserVo.h"
#include "core/vo/Validation.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextField.h"
#include "touch/viewcomponents/NativeText.h"

namespace oru::shell {

/// What every screen does with the parts of its skin. A missing part is a fault of the skin and throws.
class ViewUtils {
public:
    /// The duration of the assessment flow's slides.
    static constexpr Millis TWEEN_VIEW_TRANSITION_TIME = 1s;

    /// A new instance of a symbol of the main skin library.
    static std::shared_ptr<Clip> createView(const QString& symbol);

    /// Frame 1 is the normal look, frame 2 the selected one.
    static void toogleClip(Clip& clip, bool normal) { clip.gotoAndStop(normal ? 1 : 2); }
    static std::shared_ptr<Clip> getClipById(const Container& container, const QString& name);
    /// The button, without its hover look.
    static std::shared_ptr<Button> getButtonById(const Container& container, const QString& name);
    static void disableButtonOverstate(Button& button) { button.setLook(Button::Over, button.look(Button::Up)); }
    /// Null when there is none.
    static std::shared_ptr<Node> getNewVersionIndicator(const Container& container);

    static void setText(TextField& field, const QString& text) { field.setText(text); }
    /// Shows the label, shortened with "..." until it fits.
    static void setTextFieldLabel(TextField& field, const QString& label);
    /// Replaces a text field by an empty text control of the same name, whose prompt is the field's text.
    static std::shared_ptr<touch::NativeText> getNativeTextById(Container& container, const QString& name);
    /// The messages, one to a line.
    static QString voErrorsToString(const core::ValidationErrors& errors);
    /// "name(e-mail)".
    static QString teacherLabel(const core::UserVo& teacher) { return teacher.name + '(' + teacher.email + ')'; }

    /// Replaces a container's own drawing by a dimmed area, which catches taps.
    static void dim(Container& container, const QRectF& area);
    /// A dimmed area that takes no input.
    static std::shared_ptr<Container> createNewMask(const QRectF& area);

    static void scale(Node& node, double factor) { node.setScale(factor); }
    static void scaleXY(Node& node, double x, double y) { node.setScale(x, y); }
    /// Stretches an unscaled node to the size of the rectangle.
    static void scaleToBound(Node& node, const QRectF& bound);
    static QRectF getViewBounds(const Node& node) { return node.stageBounds(); }

    static void removeMediatorIfExist(Facade& facade, const QString& name) { facade.removeMediator(name); }
};

}
