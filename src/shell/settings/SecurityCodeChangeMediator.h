/*
 * Declares the page with its two code inputs and the teacher they belong to; the outcome of save()
 * arrives later, in onChanged() or onRefused().
 */
#pragma once

#include "core/vo/UserVo.h"
#include "core/vo/Validation.h"
#include "shell/settings/SubviewMediator.h"

namespace oru::shell {

/// Sets a teacher's new security code, says so, and leaves by itself.
class SecurityCodeChangeMediator final : public SubviewMediator {
public:
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.settings.SecurityCodeChangeMediator";

    explicit SecurityCodeChangeMediator(core::UserPtr teacher);

    // Switching the page off also cancels a return that is still pending.
    void enable(bool enabled) override;

private:
    void onRegister() override;
    void save();
    void onChanged();
    void onRefused(const core::ValidationErrors& errors);

    const core::UserPtr _teacher;
    Input _code;
    Input _codeAgain;
};

}
