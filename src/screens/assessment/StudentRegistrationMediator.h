#pragma once

#include "core/notifications/StudentRegistrationNfts.h"
#include "core/vo/TestResultVo.h"
#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"
#include "shell/settings/PageMediator.h"

#include <optional>

namespace oru::screens {

/// The form that registers the student of a fresh result; the teacher chosen in it is offered again next time.
class StudentRegistrationMediator final : public shell::PageMediator, public core::StudentRegistrationNfts {
public:
    /// The view is a "studentregistrationcontainer", whose part "main" holds the form.
    explicit StudentRegistrationMediator(std::shared_ptr<Container> view);

    /// Fills the form from the student, or empties it; the result is not shown.
    void refreshView(const core::StudentPtr& student, const core::TestResultPtr& result);

private:
    /// A row of the teacher pick list.
    struct TeacherChoice {
        QString label;
        core::UserPtr teacher;
    };

    void onRegister() override;

    void chooseTeacher();
    void chooseGrade();
    void setGender(bool isMale);
    void save();
    void onRefused(const core::ValidationErrors& errors);
    void onTeacherUpdated(const core::UserPtr& teacher);
    void onTeacherDeleted(int id);

    void applyTeacherChoice();
    void dropTeacherChoice();
    bool holdsTeacher(int id) const { return _teacherChoice && _teacherChoice->teacher->id == id; }

    /// Outlives the form.
    static inline std::optional<TeacherChoice> _teacherChoice;

    const std::shared_ptr<Container> _main;
    core::StudentPtr _student = std::make_shared<core::StudentVo>();
    const Input _name;
    const Input _parentName;
    const Input _phone;
    const Input _email;
    const std::shared_ptr<TextField> _grade;
    const std::shared_ptr<TextField> _user;
    const std::shared_ptr<Clip> _male;
    const std::shared_ptr<Clip> _female;
};

}
