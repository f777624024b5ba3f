/*
 * Shows one report in two modes: opened from the list, with the title and back action in the
 * navigation bar, or after a test, with a close button of its own. refreshView() must come first,
 * since sending and closing work on the result it stores. Sending leads to the options or, for an
 * unsaved result after a test, to the student's registration. Closing ends in a notification that
 * depends on the mode, and a delivery of the shown report draws the view again.
 */
#include "screens/reports/ReportSingleViewMediator.h"

#include "core/notifications/AlertNfts.h"
#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/NavibarNfts.h"
#include "runtime/skins/ClassSpace.h"
#include "runtime/text/TextField.h"
#include "screens/reports/ReportSendOptionSelectionMediator.h"

namespace oru::screens {

using namespace core;
using shell::ViewUtils;

namespace {

// In design units, from the top and the right edge of the screen.
constexpr double CLOSE_BUTTON_TOP = 25;
constexpr double CLOSE_BUTTON_RIGHT = 45;

constexpr auto LEAVE_TITLE = "离开";
constexpr auto LEAVE_WARNING = "还未保存及发送测试报告。\n确定要离开吗？";

}

ReportSingleViewMediator::ReportSingleViewMediator(std::shared_ptr<Container> view)
    : ViewMediator(MEDIATOR_NAME, std::move(view))
{
    // This request opens the options directly, without the check in onSend() for a saved result.
    listen(SHOW_REPORT_SEND_OPTION_POPUP, {this, &ReportSingleViewMediator::showSendOptions});
    listen(InternalNfts::REPORT_DELIVERY_SUCCESS, {this, &ReportSingleViewMediator::onDelivered});
}

void ReportSingleViewMediator::onRegister()
{
    _report = ViewUtils::createView("reportView");
    const auto background = ViewUtils::createView("reportViewBackground");
    // Added before the report so that it lies behind it. The two are separate views because the
    // background is fitted to the screen while the report is only scaled and centred.
    _view->addChild(background);
    _view->addChild(_report);
    ViewUtils::scale(*background, device().scale());
    ViewUtils::scale(*_report, device().scale());
    device().fullScreenDisplayObject(*background);
    device().centerDisplayObject(*_report);

    _sendButton = ViewUtils::getButtonById(*_report, "send");
    _reSendButton = ViewUtils::getButtonById(*_report, "reSend");
    onTap(_sendButton, {this, &ReportSingleViewMediator::onSend});
    onTap(_reSendButton, {this, &ReportSingleViewMediator::onSend});

    _closeButton = ClassSpace::instance().create<Button>("btn_close");
    _closeButton->setName("btn_close");
    device().placeObjToUpperRight(*_closeButton, CLOSE_BUTTON_TOP, CLOSE_BUTTON_RIGHT);
    // Hidden until refreshView() knows the mode.
    _closeButton->setVisible(false);
    _view->addChild(_closeButton);
    onTap(_closeButton, {this, &ReportSingleViewMediator::close});
}

void ReportSingleViewMediator::refreshView(const TestResultPtr& result, bool reportListMode)
{
    // Turned on with each report shown and off by leave(), so deliveries are followed only while
    // the report is open.
    _interestedInReportDeliverStatus = true;
    _result = result;
    if (reportListMode) {
        const QString name = result->studentCName;
        // A result without a name gets an empty title instead of the bare suffix.
        send(NavibarNfts::UPDATE_TITLE, name.isEmpty() ? QString() : name + "的测试报告");
        send(NavibarNfts::SHOW_NAVI, {.backAction = {this, &ReportSingleViewMediator::close}});
    }
    _closeButton->setVisible(!reportListMode);
    fillReport();
    // Just one of the two buttons is visible: the first for a report not yet emailed, the other
    // for one that was.
    _sendButton->setVisible(!result->emailed);
    _reSendButton->setVisible(result->emailed);
}

void ReportSingleViewMediator::fillReport()
{
    // Student, teacher and school may each be missing. Their fields are then set to empty text,
    // not skipped, because the view is reused and would keep the values of the report before.
    const TestResultVo& result = *_result;
    const StudentVo* student = result.student.get();
    const UserVo* teacher = result.user.get();
    const SchoolPtr school = store().currentSchool();
    const QString createdAt = result.createdAtStr();
    // Two entries depend on more than a missing object: the gender stays empty until the result is
    // saved, and a result without a creation date shows today's.
    const std::pair<const char*, QString> texts[] = {
        {"studentAge", student ? QString::number(student->age()) : QString()},
        {"parentName", student ? student->parentName : QString()},
        {"studentName", result.studentCName},
        {"studentGender", student && result.isSaved() ? student->genderStr() : QString()},
        {"studentPhone", student ? student->phone : QString()},
        {"studentEmail", student ? student->email : QString()},
        {"createdAt", createdAt.isEmpty() ? TestResultVo::todayStr() : createdAt},
        {"startLevel", result.startLevelStr()},
        {"levelResult", result.suggestedLevelDescription()},
        {"suggestion", result.resultDesc},
        {"userName", result.userNameForDisplay()},
        {"userEmail", teacher ? teacher->email : QString()},
        {"userPhone", teacher ? teacher->cellPhone : QString()},
        {"schoolName", school ? school->name : QString()},
        {"schoolAddress", school ? school->address : QString()},
        {"schoolPhone", school ? school->phone : QString()},
    };
    for (const auto& [field, text] : texts)
        ViewUtils::setText(*_report->child<TextField>(field), text);
}

void ReportSingleViewMediator::onSend()
{
    // Outside the list, a result that is not saved goes to the registration first; the options are
    // opened only for a saved one.
    if (isReportListMode() || _result->isSaved())
        showSendOptions();
    else
        send(AssessmentContainerNfts::STUDENT_REGISTRATION);
}

void ReportSingleViewMediator::showSendOptions()
{
    if (!facade().hasMediator(ReportSendOptionSelectionMediator::NAME))
        facade().registerMediator(std::make_shared<ReportSendOptionSelectionMediator>());
    // The mode goes along because it selects the message for a sending that fails offline.
    send(ReportSendOptionSelectionMediator::SHOW, {.testResultVo = _result, .reportListMode = isReportListMode()},
         MEDIATOR_NAME);
}

void ReportSingleViewMediator::close()
{
    // A saved result loses nothing by closing, so only an unsaved one brings up the warning.
    if (_result->isSaved())
        return leave();
    send(AlertNfts::SHOW_ALERT, {.type = AlertNfts::TYPE_OK_CANCEL,
                                 .title = LEAVE_TITLE,
                                 .content = LEAVE_WARNING,
                                 .onClose = {this, &ReportSingleViewMediator::leave}});
}

void ReportSingleViewMediator::leave()
{
    // Turned off before anything else, so a delivery that ends later does not refill a closed
    // report or set its title in the navigation bar again.
    _interestedInReportDeliverStatus = false;
    send(AlertNfts::DROP_VIEW);
    if (isReportListMode()) {
        send(NavibarNfts::HIDE_NAVI);
        // ReportContainerMediator answers this by showing the toolbar and popping the view.
        send(GO_BACK);
    } else {
        send(EXIT_REPORT_VIEW);
    }
}

// Results are compared as pointers, so it must be the same object. Refreshing in the current mode
// swaps the send button for the resend button once the result is marked as emailed.
void ReportSingleViewMediator::onDelivered(const TestResults& results)
{
    // Another report may have been sent meanwhile, from a row of the list; this screen shows only its own.
    if (_interestedInReportDeliverStatus && std::ranges::find(results, _result) != results.end())
        refreshView(_result, isReportListMode());
}

}
