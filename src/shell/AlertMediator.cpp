/*
 * Turns an alert request into a box on the screen: showAlert clears the old box, builds one for
 * the request's type, centres it and lays it over a dimming mask. _box holds the open box and is
 * null when there is none. The mask, the single OK button, the cancel button and DROP_VIEW all end
 * in dropView, while the OK button of a two-button box only runs the request's onClose.
 */
#include "shell/AlertMediator.h"

#include "runtime/display/Clip.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/log/Logger.h"
#include "runtime/text/NativeTextInput.h"
#include "runtime/text/TextField.h"
#include "shell/SecurityBoxMediator.h"
#include "shell/ViewUtils.h"

namespace oru::shell {

using namespace core;

namespace {
constexpr Logger logger("AlertMediator");
constexpr int MIN_MESSAGE_LINES = 3;
/// The security-code box sits higher than the others, clear of the soft keyboard.
constexpr double SECURITY_BOX_LIFT = 0.6;
}

AlertMediator::AlertMediator(std::shared_ptr<Container> layer) : ViewMediator(NAME, std::move(layer))
{
    listen(SHOW_ALERT, {this, &AlertMediator::showAlert});
    listen(DROP_VIEW, {this, &AlertMediator::dropView});
}

void AlertMediator::onRegister()
{
    _mask->setName("alertmediator_mask");
    onTap(_mask, {this, &AlertMediator::dropView});
}

void AlertMediator::showAlert(const AlertRequest& request)
{
    // Asked first because dropView logs an error when no box is open.
    if (_box)
        dropView();
    // A text input floats above every layer, so an open one would show through the box.
    if (auto* input = NativeTextInput::focused())
        input->releaseFocus();
    _box = createBox(request);
    device().scaleAndCenterDisplayObjectPoint(*_box);
    // Has to follow the centring, which sets the y that is scaled here: a centred y of 200 becomes
    // 120.
    if (request.type == TYPE_SECURITY_CODE)
        _box->setY(_box->y() * SECURITY_BOX_LIFT);
    ViewUtils::dim(*_mask, device().screenBounds());
    // The mask goes in before the box, so that the box lies above it and gets its own taps.
    _view->addChild(_mask);
    _view->addChild(_box);
}

std::shared_ptr<Node> AlertMediator::createBox(const AlertRequest& request)
{
    switch (request.type) {
    case TYPE_OK:
        return createOkBox(request);
    case TYPE_OK_CANCEL:
    case TYPE_OK_CANCEL_CUSTOMIZABLE:
        return createOkCancelBox(request);
    case TYPE_SECURITY_CODE:
        return createSecurityBox(request);
    case TYPE_GENERIC:
        break;
    }
    // Reached by TYPE_GENERIC, whose sender brings a finished view. A throw here leaves _box null
    // and the layer empty, since showAlert adds nothing until the box exists.
    return request.view ? request.view : throw IllegalStateError("a generic alert needs a view");
}

std::shared_ptr<Node> AlertMediator::createOkBox(const AlertRequest& request)
{
    const auto box = ViewUtils::createView("messagebox");
    const auto title = box->child<TextField>("title");
    const auto content = box->child<TextField>("content");
    title->setText(request.title);
    content->setText(request.content);
    box->child<Clip>("mark")->gotoAndStop(request.mark == AlertMark::Done ? "done" : "info");

    const LineMetrics line = content->lineMetrics(0);
    // Counts the line breaks in the text: one break makes two lines, which are raised to three, so
    // short messages share one box size.
    const int lines = std::max(int(request.content.count('\n')) + 1, MIN_MESSAGE_LINES);
    // With a line height of 20 and a leading of 4, three lines need 60 + 8 = 68. The title's
    // height is the lower limit, so the shift of the button below is never negative.
    const double height = std::max(title->height(), int(line.height) * lines + (lines - 1) * line.leading);
    content->setHeight(height);
    const auto ok = box->child("ok_btn");
    ok->setY(ok->y() + height - title->height());
    const auto background = box->child("bg");
    background->setHeight(background->height() + height);
    // Without a title the message moves up under the icon, or the empty title would leave a gap there.
    if (request.title.isEmpty()) {
        // Read before the content moves; afterwards the difference would be zero, and the button
        // and background would keep the room of the missing title.
        const double gap = content->y() - title->y();
        content->setY(title->y());
        ok->setY(ok->y() - gap);
        background->setHeight(background->height() - gap);
    }

    ok->addEventListener(MouseEvent::CLICK, {this, &AlertMediator::dropView});
    return box;
}

std::shared_ptr<Node> AlertMediator::createOkCancelBox(const AlertRequest& request)
{
    const bool isCustom = request.type == TYPE_OK_CANCEL_CUSTOMIZABLE;
    const QString usualSkin = isCustom ? "CustomizableOkCancelMesaageBox" : "OkCancelMesaageBox";
    const auto box = ViewUtils::createView(request.boxSkin.isEmpty() ? usualSkin : request.boxSkin);
    for (const auto& [name, text] : {std::pair{"title", request.title}, {"content", request.content}}) {
        // A skin named by the request may lack either field, so a missing one is passed over.
        if (const auto field = box->findChild<TextField>(name))
            field->setText(text);
    }
    if (isCustom) {
        for (const auto& [name, text] :
             {std::pair{"ok_btn_text", request.okBtnText}, {"cancel_btn_text", request.cancelBtnText}}) {
            const auto field = box->child<TextField>(name);
            field->setText(text);
            // The caption is a field apart from its button, so it must not take the tap meant for
            // the button.
            field->setMouseEnabled(false);
        }
    }
    // The callback is captured by value, because the tap comes long after showAlert has returned
    // and the request may be gone by then.
    ViewUtils::getButtonById(*box, "ok_btn")->addEventListener(MouseEvent::CLICK, {this, [onClose = request.onClose] {
                                                                                       onClose();
                                                                                   }});
    ViewUtils::getButtonById(*box, "cancel_btn")->addEventListener(MouseEvent::CLICK, {this, &AlertMediator::dropView});
    return box;
}

std::shared_ptr<Node> AlertMediator::createSecurityBox(const AlertRequest& request)
{
    const auto box = ViewUtils::createView("securityCheckBox");
    // One is left over when the last could not read its teacher.
    facade().removeMediator(SecurityBoxMediator::NAME);
    facade().registerMediator(std::make_shared<SecurityBoxMediator>(box, request));
    return box;
}

void AlertMediator::dropView()
{
    // Emptied before anything is taken down, so a second call finds no box and ends at the log
    // line.
    const auto box = std::exchange(_box, nullptr);
    if (!box)
        return logger.error("error on remove mediator:{0}", QString());
    _mask->removeFromParent();
    facade().removeMediator(SecurityBoxMediator::NAME);
    box->removeFromParent();
}

}
