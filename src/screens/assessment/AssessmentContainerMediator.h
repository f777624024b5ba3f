#pragma once

#include "core/notifications/AssessmentContainerNfts.h"
#include "core/notifications/ToolbarNfts.h"
#include "core/vo/TestResultVo.h"
#include "runtime/display/Clip.h"
#include "shell/ViewMediator.h"
#include "touch/navora/ViewNavigator.h"

namespace oru::screens {

class LevelTestView;
class ReportSingleViewMediator;

/// The assessment tab: leads the teacher from the start page through one test to the saved result and its sending.
class AssessmentContainerMediator final : public shell::ViewMediator, public core::AssessmentContainerNfts {
public:
    /// The page in front, which decides the toolbar and the back step.
    enum class Page { Start, LevelSelection, LevelTest, Report, Registration };

    /// The view is the main-body layer of the root mediator.
    explicit AssessmentContainerMediator(std::shared_ptr<Container> mainBody);

    Page currentView() const { return _currentView; }
    /// The result of the last finished test; null before the first.
    const core::TestResultPtr& currentResult() const { return _currentResult; }

private:
    void onRegister() override;
    void onRemove() override;

    /// Declares an interest whose handling ends with the toolbar rule.
    template <class Body, class Handler>
    void handle(Notice<Body> notice, Handler handler)
    {
        listen(notice, {this, [this, handler](const Body& body) {
                            handler(body);
                            send(core::ToolbarNfts::VISIBLE, _currentView == Page::Start);
                        }});
    }

    void restart();
    void chooseAge();
    void enterLevelSelection();
    void startTest(int startLevel);
    void exitTest(const std::optional<ReportVo>& report);
    void playFinish(const ReportVo& report);
    void showResult(const ReportVo& report);
    void openRegistration();
    void onRegistered(const core::StudentPtr& student);
    void onSaved(const core::TestResultPtr& stored);
    void onSaveFailed(const core::ValidationErrors& errors);
    void back();

    /// The one report view, which the report tab may have made first.
    ReportSingleViewMediator& reportView();
    void showStartScreen();

    const std::shared_ptr<touch::ViewNavigator> _navigator = std::make_shared<touch::ViewNavigator>();
    const std::shared_ptr<Container> _startScreen = std::make_shared<Container>();
    const std::shared_ptr<Container> _levelPageHolder = std::make_shared<Container>();
    const std::shared_ptr<Container> _registrationHolder = std::make_shared<Container>();
    std::shared_ptr<Container> _reportContainer;
    std::shared_ptr<LevelTestView> _levelTestView;
    std::shared_ptr<Clip> _finishClip;
    Page _currentView = Page::Start;
    core::TestResultPtr _currentResult;
    int _chosenAge = 0;
};

}
