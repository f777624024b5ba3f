#pragma once

#include "core/notifications/AlertNfts.h"
#include "core/vo/UserVo.h"
#include "runtime/display/Container.h"
#include "shell/ViewMediator.h"
#include "touch/viewcomponents/NativeText.h"

namespace oru::shell {

/// Asks for a teacher's security code and hands the teacher on when it is right.
class SecurityBoxMediator final : public ViewMediator {
public:
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.SecurityBoxMediator";

    SecurityBoxMediator(std::shared_ptr<Container> box, const core::AlertRequest& request);

private:
    void onRegister() override;
    void onRemove() override;
    void checkCode();

    /// Null when the teacher is not stored; no code is right then.
    core::UserPtr _teacher;
    Callback<const core::UserPtr&> _onComplete;
    std::shared_ptr<touch::NativeText> _input;
};

}
