/*
 * Fills a form from a student, gathers the edits and sends the student on with them. refreshView
 * picks the object that the form works on; gender and teacher are written into it as soon as they
 * are chosen, while the text fields and the grade are read back in save. A refusal comes back as a
 * notice and leaves the form as it was. The chosen teacher is kept in a static that later forms
 * reuse, so notices about changed or deleted users have to keep it current.
 */
#include "screens/assessment/StudentRegistrationMediator.h"

#include "core/constant/DebugUtils.h"
#include "core/constant/FieldConstants.h"
#include "core/notifications/AlertNfts.h"
#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LocalDataNfts.h"
#include "core/notifications/SelectControlNfts.h"
#include "core/proxy/UiConfigProxy.h"
#include "runtime/log/Logger.h"

namespace oru::screens {

using namespace core;
using shell::ViewUtils;

namespace {
constexpr Logger logger("StudentRegistrationMediator");
}

// Members are built in declaration order, so _main has to stay declared ahead of the fields that
// are looked up in it.
StudentRegistrationMediator::StudentRegistrationMediator(std::shared_ptr<Container> view)
    : PageMediator(MEDIATOR_NAME, std::move(view)), _main(_view->child<Container>("main")),
      _name(addInput(*_main, "studentName", {FieldConstants::NAME_MAX_LEN, {}, SoftKeyboardType::Contact})),
      _parentName(addInput(*_main, "parentName", {FieldConstants::NAME_MAX_LEN, {}, SoftKeyboardType::Contact})),
      _phone(addInput(*_main, "cellPhone", {FieldConstants::PHONE_MAX_LEN, {}, SoftKeyboardType::Number})),
      _email(addInput(*_main, "email", {FieldConstants::EMAIL_MAX_LEN, {}, SoftKeyboardType::Email})),
      _grade(_main->child<TextField>("grade")), _user(_main->child<TextField>("user")),
      _male(_main->child<Clip>("maleSelect")), _female(_main->child<Clip>("femaleSelect"))
{
    listen(InternalNfts::STUDENT_REGISTRATION_FAILURE, {this, &StudentRegistrationMediator::onRefused});
    listen(LocalDataNfts::USER_UPDATED, {this, &StudentRegistrationMediator::onTeacherUpdated});
    listen(LocalDataNfts::USER_DELETED, {this, &StudentRegistrationMediator::onTeacherDeleted});
}

void StudentRegistrationMediator::onRegister()
{
    onTap(ViewUtils::getButtonById(*_main, "okBtn"), {this, &StudentRegistrationMediator::save});
    onTap(ViewUtils::getButtonById(*_main, "cancelButton"),
          {this, [this] { send(AssessmentContainerNfts::BACK_NOTIFICATION); }});
    onTap(_grade, {this, &StudentRegistrationMediator::chooseGrade});
    onTap(_user, {this, &StudentRegistrationMediator::chooseTeacher});
    for (const auto& clip : {_male, _female})
        ViewUtils::toogleClip(*clip, true);
    onTap(_male, {this, [this] { setGender(true); }});
    onTap(_female, {this, [this] { setGender(false); }});
}

void StudentRegistrationMediator::refreshView(const StudentPtr& student, const TestResultPtr&)
{
    for (const Input& input : {_name, _parentName, _phone, _email})
        input->setVisible(true);
    // The developers' record wins if it exists, then the given student, then an empty one, so
    // _student is not null afterwards. A given student is shared, not copied.
    const StudentPtr prefilled = DebugUtils::doesPrefillStudentInfo ? store().findStudent(1) : nullptr;
    _student = prefilled ? prefilled : student ? student : std::make_shared<StudentVo>();
    _name->setText(_student->cname);
    _grade->setText(UiConfigProxy::of(facade()).getGradeStr(_student->grade));
    _email->setText(_student->email);
    _phone->setText(_student->phone);
    _parentName->setText(_student->parentName);
    ViewUtils::setTextFieldLabel(*_user, _student->user ? ViewUtils::teacherLabel(*_student->user) : QString());
    // True means unmarked. Without isGenderSet both boxes get true; a set male gives false for
    // _male and true for _female.
    ViewUtils::toogleClip(*_male, !(_student->isGenderSet && _student->isMale));
    ViewUtils::toogleClip(*_female, !(_student->isGenderSet && !_student->isMale));

    // The static can outlast its teacher, because a deletion while no form exists reaches no
    // handler here; hence the lookup by id.
    if (_teacherChoice && store().findUser(_teacherChoice->teacher->id))
        applyTeacherChoice();
    else
        dropTeacherChoice();
}

void StudentRegistrationMediator::chooseTeacher()
{
    ListItems rows;
    int selected = -1;
    const std::vector<UserPtr> teachers = store().findAllUsers();
    for (const UserPtr& teacher : teachers) {
        // The row is not pushed yet, so the size is its index: with ids 4, 7, 9 and the student's
        // teacher 7, selected becomes 1. Without a match it stays -1.
        if (_student->user && teacher->id == _student->user->id)
            selected = int(rows.size());
        rows.push_back({ViewUtils::teacherLabel(*teacher), teacher->id});
    }
    // Rows and teachers share one order, so the row index picks the teacher. The list is captured
    // by copy, so a change in the store while the picker is open cannot shift it.
    const auto onSelect = [this, teachers](const ListItem& row, int index) {
        _teacherChoice = TeacherChoice{row.label, teachers[index]};
        applyTeacherChoice();
    };
    send(SelectControlNfts::SHOW_SELECT,
         {.data = rows, .selectedIndex = selected, .onSelect = {this, onSelect}, .title = "选择老师"});
}

void StudentRegistrationMediator::chooseGrade()
{
    const ListItems& grades = UiConfigProxy::of(facade()).gradeList();
    // A picked grade lives in the field's text until save, so its row is found by label: with A,
    // B, C and B shown the index is 1.
    const auto shown = std::ranges::find(grades, _grade->text(), &ListItem::label);
    const auto onSelect = [this](const ListItem& row) { _grade->setText(row.label); };
    send(SelectControlNfts::SHOW_SELECT, {.data = grades,
                                          .selectedIndex = shown == grades.end() ? -1 : int(shown - grades.begin()),
                                          .onSelect = {this, onSelect},
                                          .title = "选择年级"});
}

void StudentRegistrationMediator::setGender(bool isMale)
{
    // Marks isMale as a real answer; its value alone cannot tell female from not yet chosen.
    _student->isGenderSet = true;
    _student->isMale = isMale;
    ViewUtils::toogleClip(*_male, !isMale);
    ViewUtils::toogleClip(*_female, isMale);
}

void StudentRegistrationMediator::save()
{
    _student->cname = _name->text();
    _student->grade = UiConfigProxy::of(facade()).getGradeFromStr(_grade->text());
    _student->email = _email->text();
    _student->phone = _phone->text();
    _student->parentName = _parentName->text();
    send(InternalNfts::UPDATE_STUDENT_INFO, _student);
}

void StudentRegistrationMediator::onRefused(const ValidationErrors& errors)
{
    const QString messages = ViewUtils::voErrorsToString(errors);
    logger.debug("handleRegistrationFailure {0}", messages);
    send(AlertNfts::SHOW_ALERT, {.title = "错误", .content = messages});
}

void StudentRegistrationMediator::onTeacherUpdated(const UserPtr& teacher)
{
    if (!holdsTeacher(teacher->id))
        return;
    _teacherChoice = TeacherChoice{ViewUtils::teacherLabel(*teacher), teacher};
    applyTeacherChoice();
}

void StudentRegistrationMediator::onTeacherDeleted(int id)
{
    if (holdsTeacher(id))
        dropTeacherChoice();
}

// The choice must be set; the callers assign or test it first.
void StudentRegistrationMediator::applyTeacherChoice()
{
    ViewUtils::setTextFieldLabel(*_user, _teacherChoice->label);
    _student->user = _teacherChoice->teacher;
}

// Clears the remembered choice, the label and the student together; otherwise save could send a
// teacher that the form no longer shows.
void StudentRegistrationMediator::dropTeacherChoice()
{
    _teacherChoice.reset();
    _user->setText("");
    _student->user = nullptr;
}

}
