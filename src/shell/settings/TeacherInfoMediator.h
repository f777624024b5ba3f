#pragma once

#include "core/vo/UserVo.h"
#include "core/vo/Validation.h"
#include "shell/settings/SubviewMediator.h"

namespace oru::shell {

/// Edits a teacher's name, e-mail address and phone, and leads to the change of the security code.
class TeacherInfoMediator final : public SubviewMediator {
public:
    static constexpr auto MEDIATOR_NAME = "TeacherInfoMediator";

    explicit TeacherInfoMediator(core::UserPtr teacher);

private:
    void onRegister() override;
    void save();
    void onRefused(const core::ValidationErrors& errors);
    /// Puts the stored value back into the input that a validation key names.
    void restore(const QString& key);

    const core::UserPtr _teacher;
    Input _name;
    Input _email;
    Input _phone;
};

}
