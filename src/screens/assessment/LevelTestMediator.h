#pragma once

#include "core/notifications/LevelTestNfts.h"
#include "screens/assessment/LevelTestView.h"
#include "shell/ViewMediator.h"

namespace oru::screens {

class LevelTestResultEvent;

/// Connects the level test's view to the main core: starts and drops tests, and asks before the teacher quits one.
class LevelTestMediator final : public shell::ViewMediator, public core::LevelTestNfts {
public:
    explicit LevelTestMediator(std::shared_ptr<LevelTestView> view);

private:
    void onRegister() override;

    void start(const core::LevelTestInput& input);
    void askToQuit();
    void confirmQuit();
    void onSuccess(const LevelTestResultEvent& event);
    void onFailure(const LevelTestResultEvent& event);
    /// Closes the quit question if it may still be open.
    void closeQuitQuestion();

    const std::shared_ptr<LevelTestView> _testView;
    bool _isQuitAsked = false;
};

}
