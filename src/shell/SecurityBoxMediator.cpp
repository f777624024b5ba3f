#include "shell/SecurityBoxMediator.h"

#include "shell/ViewUtils.h"
#include "util/StringUtils.h"

namespace oru::shell {

SecurityBoxMediator::SecurityBoxMediator(std::shared_ptr<Container> box, const core::AlertRequest& request)
    : ViewMediator(NAME, std::move(box)), _teacher(request.vo), _onComplete(request.onComplete),
      _input(ViewUtils::getNativeTextById(*_view, "code_input"))
{}

void SecurityBoxMediator::onRegister()
{
    // The sender's record may be older than the last change of the code.
    _teacher = _teacher ? store().findUser(_teacher->id) : nullptr;
    _input->setPrompt("请输入" + (_teacher ? _teacher->name : QString()) + "老师的个人安全码");
    _input->setDisplayAsPassword(true);
    _view->child("tip")->setVisible(false);
    onButton("ok_btn", {this, &SecurityBoxMediator::checkCode});
    // The code is all that the box asks for, so the keys go to it before any tap.
    _input->edit();
}

void SecurityBoxMediator::onRemove()
{
    _input->setEditable(false);
    ViewMediator::onRemove();
}

void SecurityBoxMediator::checkCode()
{
    const bool isRight = _teacher && _teacher->checkPassword(StringUtils::trim(_input->text()));
    _view->child("tip")->setVisible(!isRight);
    if (!isRight)
        return _input->edit();
    // Close first: onComplete may open the next alert.
    send(core::AlertNfts::DROP_VIEW);
    _onComplete(_teacher);
}

}
