/*
 * Lays out the frame for the current screen and brings each exercise in from the right. show()
 * answers SHOW_EXERCISE, and the end of its tween sends START_EXERCISE, so an exercise does not
 * start while it is still moving.
 */
#include "quiz/mdt/ExerciseMediator.h"

#include "quiz/mdt/ExerciseContentMediator.h"
#include "quiz/proxy/AppCfgProxy.h"
#include "quiz/proxy/QuizinfoProxy.h"
#include "runtime/assets/AssetRegistry.h"
#include "runtime/tween/Tweener.h"

namespace oru::quiz {
namespace {

constexpr Millis SLIDE_IN_TIME = 500ms;

}

ExerciseMediator::ExerciseMediator(std::shared_ptr<Container> frame)
    : Mediator(QuizAppFacade::MDT_EX), _frame(std::move(frame))
{
    listen(SHOW_EXERCISE, {this, &ExerciseMediator::show});
}

void ExerciseMediator::onRegister()
{
    if (AppCfgProxy::isMobileDevice())
        fitFrame();
    _pageSound = AssetRegistry::instance().sound(PAGE_SOUND);
}

void ExerciseMediator::fitFrame()
{
    const auto config = proxy<AppCfgProxy>(facade());
    _background->setX(0);
    _background->setWidth(config->screenWidth());
    _background->setHeight(config->screenHeight());
    // The body is scaled evenly and centred across the screen. A 1024x768 skin on a 1280x800
    // screen has a scale of about 1.0417 and is about 1066.7 wide, so x is 106.67, cut to 106.
    _body->setX(std::trunc((config->screenWidth() - config->skinWidth() * config->appScale()) / 2));
    _body->setScale(config->appScale());
}

void ExerciseMediator::show(const std::shared_ptr<Container>& view)
{
    // The host hears of a run's first exercise before we do, and may have deposed the run.
    const QString running = proxy<QuizinfoProxy>(facade())->currentShowForm();
    if (!facade().hasMediator(running))
        return;

    fitFrame();
    // A full screen width to the right is the starting point; the tween brings x back to 0 within
    // the body.
    view->setX(proxy<AppCfgProxy>(facade())->screenWidth());
    Tweener::add(*view, {.x = 0,
                         .duration = SLIDE_IN_TIME,
                         .onComplete = {this, [this] { send(ExerciseContentMediator::START_EXERCISE); }}});
    _body->addChild(view);
    // Older sounds are stopped before the page sound starts, or it would be silenced with them.
    SoundChannel::stopAll();
    // It is left out when its file is damaged.
    if (_pageSound)
        _pageSound->play();
}

}
