/*
 * Leads through an assessment: start page, choice of age, choice of level, test, finishing clip,
 * report and registration of the child. The steps are joined by notifications, some of which this
 * mediator sends to itself. The chosen age and the current result are carried from step to step in
 * members, and _currentView records the page so that going back knows what to close. Pages are
 * built when first needed and then used again, while each report shown gets a new result.
 */
#include "screens/assessment/AssessmentContainerMediator.h"

#include "core/notifications/AlertNfts.h"
#include "core/notifications/AppNfts.h"
#include "core/notifications/BackgroundNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/LevelSelectionNfts.h"
#include "core/notifications/LevelTestNfts.h"
#include "core/notifications/ReportNfts.h"
#include "core/notifications/ReportSingleViewNfts.h"
#include "core/notifications/SelectControlNfts.h"
#include "core/notifications/SettingNfts.h"
#include "core/notifications/ToolbarNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "core/proxy/ResultConfigProxy.h"
#include "core/proxy/UiConfigProxy.h"
#include "core/vo/AppConfigUtil.h"
#include "runtime/display/Stage.h"
#include "runtime/log/Logger.h"
#include "screens/assessment/LevelSelectionMediator.h"
#include "screens/assessment/LevelTestMediator.h"
#include "screens/assessment/LevelTestView.h"
#include "screens/assessment/StudentRegistrationMediator.h"
#include "screens/reports/ReportSingleViewMediator.h"
#include "shell/AppTips.h"
#include "touch/navora/ViewSlideTransition.h"
#include "touch/navora/ViewSlideUpDownTransition.h"

namespace oru::screens {

using namespace core;
using shell::AppTips;
using shell::ViewUtils;

namespace {
constexpr Logger logger("AssessmentContainerMediator");
}

AssessmentContainerMediator::AssessmentContainerMediator(std::shared_ptr<Container> mainBody)
    : ViewMediator(MEDIATOR_NAME, std::move(mainBody))
{
    handle(START_PAGE, [this](NoBody) { restart(); });
    // Sent by chooseAge once an age is picked.
    handle(InternalNfts::SHOW_LEVEL_SELECTION_PAGE, [this](NoBody) { enterLevelSelection(); });
    handle(InternalNfts::SHOW_ASSESSMENT_PAGE, [this](int level) { startTest(level); });
    handle(EXIT_TEST, [this](const std::optional<ReportVo>& report) { exitTest(report); });
    // Sent by playFinish when the clip has reached its last frame.
    handle(InternalNfts::VIEW_SINGLE_REPORT, [this](const ReportVo& report) { showResult(report); });
    handle(STUDENT_REGISTRATION, [this](NoBody) { openRegistration(); });
    handle(InternalNfts::STUDENT_REGISTRATION_SUCCESS, [this](const StudentPtr& student) { onRegistered(student); });
    handle(ReportNfts::SAVE_REPORT_SUCCESS, [this](const TestResultPtr& stored) { onSaved(stored); });
    handle(ReportNfts::SAVE_REPORT_FAILURE, [this](const ValidationErrors& errors) { onSaveFailed(errors); });
    handle(BACK_NOTIFICATION, [this](NoBody) { back(); });
    handle(ReportSingleViewNfts::EXIT_REPORT_VIEW, [this](NoBody) { restart(); });
}

void AssessmentContainerMediator::onRegister()
{
    // Made once and played after each test that ends with a report; until then it rests on its
    // first frame.
    _finishClip = ViewUtils::createView("finishTestMC");
    _finishClip->gotoAndStop(1);

    const auto startPage = ViewUtils::createView("assessmentStart");
    ViewUtils::scale(*startPage, device().scale());
    device().centerDisplayObject(*startPage);
    _startScreen->addChild(startPage);
    onTap(ViewUtils::getButtonById(*startPage, "start"), {this, &AssessmentContainerMediator::chooseAge});
}

void AssessmentContainerMediator::onRemove()
{
    // A clip that is still playing must not call back into a mediator that has been removed.
    _finishClip->setFrameAction(_finishClip->totalFrames(), {});
    ViewMediator::onRemove();
}

void AssessmentContainerMediator::restart()
{
    // The start screen is put up first and the navigator emptied after it.
    showStartScreen();
    _navigator->popAll();
}

void AssessmentContainerMediator::showStartScreen()
{
    // Leaves the navigator alone; both callers empty it themselves.
    send(BackgroundNfts::SWITCH_LOGO_VISIBILITY, true);
    _view->addChild(_startScreen);
    _currentView = Page::Start;
}

void AssessmentContainerMediator::chooseAge()
{
    const auto onSelect = [this](const ListItem& row) {
        // The age is not sent along with the notification. It waits here until startTest and
        // openRegistration read it.
        _chosenAge = row.data;
        send(InternalNfts::SHOW_LEVEL_SELECTION_PAGE);
    };
    send(SelectControlNfts::SHOW_SELECT,
         {.data = UiConfigProxy::of(facade()).ageList(), .onSelect = {this, onSelect}, .title = "选择年龄"});
}

void AssessmentContainerMediator::enterLevelSelection()
{
    // An empty holder means that the page was never built, so the page and its mediator are made
    // only once.
    if (_levelPageHolder->numChildren() == 0) {
        const auto page = ViewUtils::createView("selectTestingGrade");
        ViewUtils::scale(*page, device().scale());
        device().centerDisplayObject(*page);
        _levelPageHolder->addChild(page);
        facade().registerMediator(std::make_shared<LevelSelectionMediator>(page));
    }
    send(BackgroundNfts::SWITCH_LOGO_VISIBILITY, false);
    // Comes after the registration above, so that a mediator made just now is there to receive it.
    send(LevelSelectionNfts::ACTIVE);
    _view->addChild(_navigator);
    _view->removeChild(*_startScreen);
    // Registration is shown through the settings notifications and not by the navigator, so it has
    // to be closed separately.
    if (_currentView == Page::Registration)
        send(SettingNfts::EXIT_SETTING, false);
    const auto slide = std::make_shared<touch::ViewSlideTransition>(*_navigator);
    slide->setTransitionDuration(ViewUtils::TWEEN_VIEW_TRANSITION_TIME);
    _navigator->pushView(_levelPageHolder, {}, {}, slide);
    _currentView = Page::LevelSelection;
}

void AssessmentContainerMediator::startTest(int startLevel)
{
    // The view and its mediator are made for the first test and serve the later ones too.
    if (!_levelTestView) {
        _levelTestView = std::make_shared<LevelTestView>();
        _levelTestView->setName("levelTestView");
        facade().registerMediator(std::make_shared<LevelTestMediator>(_levelTestView));
    }
    _currentView = Page::LevelTest;
    send(AppNfts::ADD_VIEW_TO_POP_LAYER, _levelTestView);
    // Sent last, when the mediator is registered and the view has been handed to the pop layer.
    send(LevelTestNfts::START_QUIZ, {.startLevel = startLevel, .studentAge = _chosenAge});
}

void AssessmentContainerMediator::exitTest(const std::optional<ReportVo>& report)
{
    // Whatever the quiz or the display make of this, the test is over and the flow goes on.
    try {
        send(LevelTestNfts::DEPOSE_QUIZ);
        if (_levelTestView)
            _levelTestView->removeFromParent();
    } catch (const std::exception& error) {
        logger.error("cannot drop the level test: {0}", error.what());
    }
    // Only a test that produced a report goes on to the clip and the result; otherwise the flow
    // returns to the start page.
    if (report)
        playFinish(*report);
    else
        restart();
}

void AssessmentContainerMediator::playFinish(const ReportVo& report)
{
    // Added to the stage itself and not to this mediator's view, as it is to fill the whole
    // screen.
    _view->stage()->addChild(_finishClip);
    device().fullScreenDisplayObject(*_finishClip);
    const int last = _finishClip->totalFrames();
    // The action carries its own copy of the report, because the clip ends long after this method
    // has returned.
    _finishClip->setFrameAction(last, {this, [this, report, last] {
                                           _finishClip->setFrameAction(last, {});
                                           // Rewound for the next test, which plays the same clip.
                                           _finishClip->gotoAndStop(1);
                                           _finishClip->removeFromParent();
                                           send(InternalNfts::VIEW_SINGLE_REPORT, report);
                                       }});
    // Started only when the action on the last frame is in place.
    _finishClip->gotoAndPlay(1);
}

void AssessmentContainerMediator::showResult(const ReportVo& report)
{
    // Comes before the push below, because reportView also sets _reportContainer.
    ReportSingleViewMediator& view = reportView();
    // A new object for each report, so that a result handed out earlier is not overwritten.
    _currentResult = std::make_shared<TestResultVo>();
    _currentResult->startLevel = report.startLevel;
    _currentResult->levelResult = report.levelResult;
    _currentResult->resultLevelCode = report.resultLevelCode;
    _currentResult->resultLevelName = report.resultLevelName;
    _currentResult->emailed = false;
    _currentResult->uploaded = false;
    // Without a configuration the result keeps the display mode it was made with.
    if (const AppConfigPtr settings = AppConfigUtil::appConfig())
        _currentResult->resultDisplayMode = settings->resultDisplayMode;
    _currentResult->resultDesc =
        ResultConfigProxy::of(facade()).getResultDescription(report.resultLevelCode, report.studentAge);
    // A stand-by student that knows only the age; onRegistered puts the real one in its place.
    _currentResult->student = std::make_shared<StudentVo>();
    _currentResult->student->setAge(report.studentAge);

    // The page gets its result before it starts to slide in.
    view.refreshView(_currentResult, false);
    _navigator->pushView(_reportContainer, {}, {},
                         std::make_shared<touch::ViewSlideUpDownTransition>(*_navigator, false));
    _currentView = Page::Report;
}

// Finds the registered report mediator or registers a new one with an empty container. Its view
// object is fetched on each call, so _reportContainer belongs to the mediator that is returned.
ReportSingleViewMediator& AssessmentContainerMediator::reportView()
{
    auto mediator = facade().retrieveMediator<ReportSingleViewMediator>(ReportSingleViewNfts::MEDIATOR_NAME);
    if (!mediator) {
        mediator = std::make_shared<ReportSingleViewMediator>(std::make_shared<Container>());
        facade().registerMediator(mediator);
    }
    _reportContainer = mediator->viewObject();
    return *mediator;
}

void AssessmentContainerMediator::openRegistration()
{
    auto form = facade().retrieveMediator<StudentRegistrationMediator>(StudentRegistrationMediator::MEDIATOR_NAME);
    // The form is built at the first registration and its mediator found again at later ones.
    if (!form) {
        const auto view = ViewUtils::createView("studentregistrationcontainer");
        _registrationHolder->addChild(view);
        form = std::make_shared<StudentRegistrationMediator>(view);
        facade().registerMediator(form);
    }
    send(SettingNfts::SHOW_SETTING, form->page());
    // Each opening starts from a new student with just the chosen age, next to the result that the
    // registration is for.
    const auto student = std::make_shared<StudentVo>();
    student->setAge(_chosenAge);
    form->refreshView(student, _currentResult);
    _currentView = Page::Registration;
}

void AssessmentContainerMediator::onRegistered(const StudentPtr& student)
{
    // A student can be registered without a test having been taken, and then there is no report to
    // save.
    if (!_currentResult)
        return;
    // Completes the result made by showResult with the child's data. The save is answered by a
    // notification that ends in onSaved or onSaveFailed.
    _currentResult->student = student;
    _currentResult->user = student->user;
    _currentResult->studentCName = student->cname;
    // An id of 0 stands for a student without a user.
    _currentResult->user_id_fk = student->user ? student->user->id : 0;
    send(ReportNfts::SAVE_REPORT, _currentResult);
}

// The form closes only once the child and the report are stored, so that a refused save can be made again as it is.
void AssessmentContainerMediator::onSaved(const TestResultPtr& stored)
{
    send(SettingNfts::EXIT_SETTING, false);
    // The page now shows the result as it was stored, in place of the one built from the test.
    reportView().refreshView(stored, false);
    send(ReportSingleViewNfts::SHOW_REPORT_SEND_OPTION_POPUP);
}

// Leaves the form open and _currentResult as it is. One busy refusal among the errors is enough to
// change the title; the text still names the errors that came.
void AssessmentContainerMediator::onSaveFailed(const ValidationErrors& errors)
{
    // A file in use is not a mistake of the teacher's.
    const bool isBusy = std::ranges::find(errors, ValidationError{"db", LocalDbProxy::BUSY_REFUSAL}) != errors.end();
    send(AlertNfts::SHOW_ALERT,
         {.title = isBusy ? AppTips::TITLE_DATA_BUSY : "错误", .content = ViewUtils::voErrorsToString(errors)});
}

// Chooses by what lies on top: an open registration is closed first, then the level page leads to
// the start, and any other page slides back to the one before it.
void AssessmentContainerMediator::back()
{
    if (_currentView == Page::Registration) {
        send(SettingNfts::EXIT_SETTING, true);
        // The report was never taken off the navigator, so closing the form is enough to be back
        // on it.
        _currentView = Page::Report;
    } else if (_navigator->currentView() == _levelPageHolder) {
        // The level page is the first one in the flow, so there is none below to slide to and the
        // start screen takes over.
        _navigator->popAll();
        showStartScreen();
    } else {
        const auto slide = std::make_shared<touch::ViewSlideTransition>(*_navigator);
        slide->setTransitionDuration(ViewUtils::TWEEN_VIEW_TRANSITION_TIME);
        _navigator->popView(slide);
    }
}

}
