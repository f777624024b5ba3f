#pragma once

#include "core/notifications/TeacherManageNfts.h"
#include "core/vo/UserVo.h"
#include "shell/list/ScrollIndicator.h"
#include "shell/settings/SubviewMediator.h"
#include "shell/settings/TeacherList.h"

namespace oru::shell {

/// Lists the teachers: adds one, opens one behind the security code, or deletes one and hands the reports to an heir.
class TeacherManageMediator final : public SubviewMediator, public core::TeacherManageNfts {
public:
    enum Mode { MODE_NORMAL = 1, MODE_DELETE = 2 };

    TeacherManageMediator();

private:
    void onRegister() override;
    void setMode(Mode mode);
    void refreshView();
    void onRowTap();
    void chooseHeir(const core::UserPtr& teacher);
    void confirmDeletion(const core::UserPtr& teacher, const core::UserPtr& heir);
    void deleteTeacher(const core::UserPtr& teacher, const core::UserPtr& heir);

    Mode _mode = MODE_NORMAL;
    std::vector<core::UserPtr> _teachers;
    std::shared_ptr<TeacherList> _list;
    std::optional<ScrollIndicator> _indicator;
};

}
