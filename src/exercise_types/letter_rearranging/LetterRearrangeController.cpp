/*
 * Leads through a list of words, one board at a time. showNextQuestion updates the totals and then
 * either ends the exercise or deals a board; checkAnswer judges that board and either deals the
 * same word again or records the result and goes on. _currentCount is the index of the word on the
 * board and rises when its result is recorded, so the feedback that follows reads the word at
 * _currentCount - 1. When is_show_answer() is true, feedback and a separate next button come after
 * the check; otherwise the next button itself checks and moves on.
 */
#include "exercise_types/letter_rearranging/LetterRearrangeController.h"

#include "exercise/PackValues.h"
#include "exercise/loader/Mp3PakLoader.h"
#include "exercise/media/TextFit.h"
#include "exercise/services/MonsterAction.h"
#include "exercise_types/common/Effects.h"
#include "runtime/clock/Clock.h"
#include "runtime/log/Logger.h"
#include "util/CommonUtil.h"

namespace oru::exercise_types {
namespace {

using namespace exercise;

constexpr Logger logger("LetterRearrangeController");

/// In the order of the game types, from 1.
const QStringList MODULES = {"LR_I_LAO", "LR_I_VS", "LR_IP_VS", "LR_IQ_VS", "LR_IA_VS"};
constexpr QPointF PICTURE_POS(-20, 0);
constexpr Millis PAUSE_BEFORE_REVEAL = 500ms;

// Takes the first answer part as the word to spell, so the list of parts must not be empty.
const QString& spellingOf(const SentenceReorderingExercise& word)
{
    return word.answerParts().first();
}

}

void LetterRearrangeController::initialize(const ExerciseData& data)
{
    ExerciseController::initialize(data);
    // The third module, LR_IP_VS, has index 2 and becomes type 3. A module that is not listed has
    // index -1 and becomes 0.
    _gameType = GameType(MODULES.indexOf(asText(data.config["module"])) + 1);
    _words = SentenceReorderingExercise::listOf(data);
    // Has to exist before the first deal, which connects the board's signal to it.
    _notes.emplace();
    setupScreen();
    _startTime = Clock::instance().now();
    showNextQuestion();
}

void LetterRearrangeController::setupScreen()
{
    _answerIcons = _view->child<Container>("answerIcons");
    _answerIcons->child("wrong")->setVisible(false);
    _answerClip = _view->child<Clip>("right_answer");
    _answerText = _answerClip->child<Container>("_rightAnswer")->child<TextField>("rightAnswer");
    _arrow = _view->child("arrow");
    _arrow->setScaleY(-1);
    _arrow->setVisible(false);

    _checkButton = _view->child("checkButton");
    _nextButton = _view->child("nextButton");
    _listeners.addEventListener(is_show_answer() ? _checkButton : _nextButton, MouseEvent::CLICK,
                                {this, &LetterRearrangeController::onCheckTap});
    if (is_show_answer())
        _listeners.addEventListener(_nextButton, MouseEvent::CLICK,
                                    {this, &LetterRearrangeController::showNextQuestion});

    // The stem and its recording are optional, so both may be null from here on.
    _stem = _view->findChild<Container>("stem");
    _recording = _stem ? _stem->findChild<Container>("recording") : nullptr;
    if (_recording) {
        // The play_mc clip is the one shown while the sound plays, so a click on it stops the
        // sound; pause_mc is shown in silence and starts it.
        _listeners.addEventListener(_recording->child("play_mc"), MouseEvent::CLICK,
                                    {this, &LetterRearrangeController::stopQuestionAudio});
        _listeners.addEventListener(_recording->child("pause_mc"), MouseEvent::CLICK,
                                    {this, &LetterRearrangeController::playQuestionAudio});
    }
    if (_stem && _gameType == PICTURE_TO_WORD) {
        const auto area = std::make_shared<Container>();
        // The transparent fill gives the area the size of a picture while it has no content.
        area->graphics().fillRect({0, 0, ResourceImgSize::WIDTH, ResourceImgSize::HEIGHT}, Qt::transparent);
        area->setPos(PICTURE_POS);
        _stem->addChild(area);
        _picture.emplace(area);
    }
}

// Shows the given button and hides the other; null hides both.
void LetterRearrangeController::showButton(const std::shared_ptr<Node>& button)
{
    _checkButton->setVisible(button == _checkButton);
    _nextButton->setVisible(button == _nextButton);
}

void LetterRearrangeController::start_exercise()
{
    _guard.open();
    if (!_questionAudio)
        logger.warn("play sound error:{0}", "null");
    playQuestionAudio();
}

void LetterRearrangeController::showNextQuestion()
{
    if (isOver())
        return;
    stopQuestionAudio();
    stop(_answerChannel);
    // Written before each deal, retries included, so the time and the number of finished words are
    // also up to date midway.
    _results->spend_time = Clock::instance().now() - _startTime;
    _results->total = _currentCount;
    if (_currentCount == std::ssize(_words)) {
        endExercise();
        if (sp())
            sp()->getMonsterService().playAction(MonsterAction::HAPPY_MINI_HIGH, {{"category", "finish"}});
        return;
    }
    // Building a board can throw, for one when the skins have no tile for a letter. An Error goes
    // to fail() and does not leave this method.
    try {
        deal();
    } catch (const Error& error) {
        fail(error.message());
    }
}

void LetterRearrangeController::deal()
{
    const auto& word = _words[_currentCount];
    _isAnswered = false;
    _answerIcons->setVisible(false);
    _answerClip->setVisible(false);
    showButton(is_show_answer() ? _checkButton : _nextButton);
    if (_stem)
        setupStem(word);

    if (_board)
        _board->removeFromParent();
    _board = std::make_shared<LetterBoard>(spellingOf(word), _arrow);
    _board->released.add({&*_notes, &MusicSoundManager::playRandomKeySound});
    _view->addChild(_board);
    // The arrow is added after the board, so that it lies above the tiles.
    _view->addChild(_arrow);
    // A retry deals the same word, so the progress changes only on the first try.
    if (_tryedTime == 1)
        setProcess();
}

void LetterRearrangeController::setupStem(const SentenceReorderingExercise& word)
{
    if (_picture)
        _picture->initialize(word.questionImagePath());
    if (const auto field = _stem->findChild<TextField>("text")) {
        field->setText(word.questionText());
        shrinkToFit(*field);
    }
    if (_recording)
        _questionAudio = Mp3PakLoader::getInstance().getmp3(word.questionAudioPath());
}

void LetterRearrangeController::playQuestionAudio()
{
    if (!_questionAudio)
        return;
    _questionChannel = _questionAudio->play();
    // A sound that is cut off must reset the buttons just like one that ends by itself.
    for (const EventType ending : {SoundChannel::SOUND_COMPLETE, SoundChannel::SOUND_SILENCED})
        _questionChannel->addEventListener(ending, {this, &LetterRearrangeController::stopQuestionAudio});
    showPlaying(true);
}

void LetterRearrangeController::stopQuestionAudio()
{
    stop(_questionChannel);
    showPlaying(false);
}

void LetterRearrangeController::showPlaying(bool isPlaying)
{
    if (!_recording)
        return;
    _recording->child("play_mc")->setVisible(isPlaying);
    _recording->child("pause_mc")->setVisible(!isPlaying);
}

void LetterRearrangeController::onCheckTap()
{
    playTouchSound();
    checkAnswer();
}

QJsonValue LetterRearrangeController::checkAnswer()
{
    // Only the first check of a deal counts; deal() clears the flag for the next one. Without
    // this, a second call would record the following word as answered.
    if (std::exchange(_isAnswered, true))
        return {};
    showButton(nullptr);
    stopQuestionAudio();
    const bool isRight = _board->judge(is_show_answer());
    // Tries count from 1. With maxTries() at 2, a first mistake gives 1 < 2 and a new deal of the
    // same word, as _currentCount has not moved; a second gives 2 < 2, which is false, and is
    // recorded with try_times 2.
    if (!isRight && _tryedTime < maxTries()) {
        ++_tryedTime;
        if (is_show_answer())
            showTryAgain();
        showNextQuestion();
        return {};
    }

    // Building the record also moves the state on: _currentCount advances after the id is read,
    // and the try count goes back to 1 for the next word.
    _results->addQuestionRecord({.id = _words[_currentCount++].id,
                                 .correct = isRight,
                                 .try_times = std::exchange(_tryedTime, 1),
                                 .type = ExerciseConstants::APPNAME_LETTER_REORDERING,
                                 .eid = eid});
    _rightCount += isRight;
    if (is_show_answer())
        showFeedback(isRight);
    else
        showNextQuestion();
    return {};
}

void LetterRearrangeController::showFeedback(bool isRight)
{
    _answerText->setText(spellingOf(_words[_currentCount - 1]));
    // The board was added last and covers the clip, so the clip is added again to lie above it.
    _view->addChild(_answerClip);
    play(isRight ? _soundRight : _soundWrong);
    if (isRight) {
        _answerIcons->setVisible(true);
        _answerIcons->child<Clip>("right")->gotoAndPlay(1);
        _view->addChild(_answerIcons);
    }
    _revealTimer.start(PAUSE_BEFORE_REVEAL, {this, &LetterRearrangeController::reveal});
    dispatchEvent(GameEvent(_rightCount, GameEvent::CHECK_ANSWER, true));
    setMonsterReaction(isRight);
}

void LetterRearrangeController::reveal()
{
    // If another word has been dealt during the pause, its answer must not be given away.
    if (!_isAnswered)
        return;
    // The next button appears only after the answer has played to its last frame.
    const auto onEnd = [this] {
        _answerClip->stop();
        showButton(_nextButton);
    };
    _answerClip->setVisible(true);
    _answerClip->setFrameAction(_answerClip->totalFrames(), {this, onEnd});
    _answerClip->gotoAndPlay(1);
    _answerChannel = play(Mp3PakLoader::getInstance().getmp3(_words[_currentCount - 1].answerAudioPath()));
}

std::shared_ptr<ExerciseResult> LetterRearrangeController::results()
{
    // The totals are formatted on each request, before the base class hands the result out.
    _results->formatResult();
    return ExerciseController::results();
}

void LetterRearrangeController::destroy()
{
    // The timer and the listeners go first, so that neither calls back while the rest is taken
    // down. The view is unloaded last, after its users have let go.
    _revealTimer.stop();
    _listeners.clear();
    stop(_questionChannel);
    stop(_answerChannel);
    if (_picture)
        _picture->destroy();
    ExerciseController::destroy();
    CommonUtil::unLoad(_view);
}

}
