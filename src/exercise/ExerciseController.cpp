/*
 * Does the work that exercises on a view have in common: fetching feedback assets, keeping the
 * exercise's identity and explanation, and stamping the results. A retry runs from showTryAgain
 * through the clip's last frame to onTryAgainEnd, which hands over to the subclass's
 * finishTryAgain. Progress and explanation requests leave as bubbling events on the view.
 */
#include "exercise/ExerciseController.h"

#include "exercise/ExerciseConstants.h"
#include "exercise/PackValues.h"
#include "exercise/loader/SkinManager.h"
#include "exercise/services/MonsterReaction.h"

namespace oru::exercise {
namespace {

// One set key among text, image and sound is enough to return the whole explain object. Otherwise
// a non-empty list of learning points is used; an empty list counts as none and gives null, which
// hasExplain tests for.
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
    // An empty code or form leaves the earlier value standing. `eid` is static, so every exercise
    // shares it and the last one initialised with a code wins.
    if (!data.code.isEmpty())
        eid = _code = data.code;
    if (!data.show_form.isEmpty())
        _type = data.show_form;
    // Zero or a negative number of tries becomes 1.
    _maxTries = std::max(data.maxTries, 1);
    _explainData = explanationOf(data);
}

void ExerciseController::destroy()
{
    if (_tryAgain)
        removeTryAgain();
    _view->removeFromParent();
}

std::shared_ptr<ExerciseResult> ExerciseController::results()
{
    // Each call stamps and returns the same shared object, so a caller that kept an earlier result
    // sees later changes.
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
    // The action is set on each showing because removeTryAgain clears it. It sits on the last
    // frame, so it fires when the clip has played through.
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
    // The clip is removed before the subclass is told: if finishTryAgain showed it again, a later
    // removal would take the new showing away.
    removeTryAgain();
    finishTryAgain();
}

void ExerciseController::setMonsterReaction(bool right)
{
    // Without a service provider the answer simply gets no reaction.
    if (_sp)
        reactToAnswer(_sp->getMonsterService(), right);
}

void ExerciseController::showExplainPage()
{
    if (hasExplain())
        dispatchEvent(Event(ExerciseConstants::EVENT_EXPLAIN, true));
}

}
