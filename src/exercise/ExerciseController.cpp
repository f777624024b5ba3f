#include "exercise/ExerciseController.h"

#include "exercise/ExerciseConstants.h"
#include "exercise/PackValues.h"
#include "exercise/loader/SkinManager.h"
#include "exercise/media/TestElementEvent.h"
#include "exercise/services/MonsterReaction.h"
#include "runtime/events/ErrorEvent.h"

namespace oru::exercise {
namespace {

constexpr EventType MISSING_MEDIA[] = {TestElementEvent::LOAD_IMAGE_ERROR, TestElementEvent::LOAD_SOUND_ERROR};

QJsonValue explanationOf(const ExerciseData& data)
{
    for (const char* key : {"text", "image", "sound"}) {
        if (asFlag(data.explain[key]))
            return data.explain;
    }
    return data.learning_point && !data.learning_point->isEmpty() ? *data.learning_point : QJsonValue();
}

}

ExerciseController::ExerciseController(std::shared_ptr<Container> view) : Controller(std::move(view))
{
    const SkinManager& skins = SkinManager::getInstance();
    _soundRight = skins.getClassInstance<Sound>("SoundAllinOneRight");
    _soundWrong = skins.getClassInstance<Sound>("SoundAllinOneWrong");
    _soundSwitch = skins.getClassInstance<Sound>("SoundAllinOneSwitch");
    _tryAgain = skins.getClassInstance<Clip>("tryagain");
    if (_tryAgain)
        _tryAgain->setInputEnabled(false);
}

void ExerciseController::initialize(const ExerciseData& data)
{
    if (!data.code.isEmpty())
        eid = _code = data.code;
    if (!data.show_form.isEmpty())
        _type = data.show_form;
    _maxTries = std::max(data.maxTries, 1);
    _explainData = explanationOf(data);
    for (const EventType type : MISSING_MEDIA)
        _view->addEventListener(type, {this, &ExerciseController::onMediaMissing});
}

// Pictures and sounds are what a child answers by, so without one the answers would place the child by chance.
void ExerciseController::onMediaMissing(const Event& event)
{
    const auto* error = dynamic_cast<const ErrorEvent*>(&event);
    fail("cannot use " + (error ? error->toString() : QString("a picture or a sound")));
}

void ExerciseController::destroy()
{
    for (const EventType type : MISSING_MEDIA)
        _view->removeEventListener(type, {this, &ExerciseController::onMediaMissing});
    if (_tryAgain)
        removeTryAgain();
    _view->removeFromParent();
}

std::shared_ptr<ExerciseResult> ExerciseController::results()
{
    _results->result = "report";
    _results->eid = _code;
    _results->type = _type;
    return _results;
}

void ExerciseController::setProcess(int count)
{
    dispatchEvent(GameEvent(count, GameEvent::LEVEL_END, true));
}

void ExerciseController::showTryAgain()
{
    if (!_tryAgain)
        return;
    _tryAgain->setFrameAction(_tryAgain->totalFrames(), {this, &ExerciseController::onTryAgainEnd});
    _view->addChild(_tryAgain);
    _tryAgain->gotoAndPlay(1);
}

void ExerciseController::removeTryAgain()
{
    _tryAgain->removeFromParent();
    _tryAgain->stop();
    _tryAgain->setFrameAction(_tryAgain->totalFrames(), {});
}

void ExerciseController::onTryAgainEnd()
{
    removeTryAgain();
    finishTryAgain();
}

void ExerciseController::setMonsterReaction(bool right)
{
    if (_sp)
        reactToAnswer(_sp->getMonsterService(), right);
}

void ExerciseController::showExplainPage()
{
    if (hasExplain())
        dispatchEvent(Event(ExerciseConstants::EVENT_EXPLAIN, true));
}

}
