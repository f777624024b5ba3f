/*
 * Runs the questions one by one: loads a question's assets, deals its words, judges their order
 * and records the result. The phase gates the taps: Arranging begins once the words are dealt,
 * ShowingAnswer once no further try is given, and Loading once a question is finished. A wrong
 * check with tries left deals the same question again, while finishing moves on to the next or
 * ends the exercise. One timer serves the recording and the answer audio, so stopSounds() must run
 * before a question is left.
 */
#include "exercise_types/sentence_reordering/SentenceReorderingComponent.h"

#include "exercise/ArrayUtilities.h"
#include "exercise/ExerciseConstants.h"
#include "exercise/loader/SkinManager.h"
#include "exercise/media/TextFit.h"
#include "exercise/services/MonsterReaction.h"
#include "exercise_types/common/Effects.h"
#include "exercise_types/sentence_reordering/SRTextUtil.h"
#include "runtime/clock/Clock.h"
#include "runtime/log/Logger.h"
#include "util/CommonUtil.h"

namespace oru::exercise_types {
namespace {

using namespace exercise;

constexpr Logger logger("SentenceReorderingComponent");

/// A sentence with more characters than this is shown in the long answer clip.
constexpr int LONG_SENTENCE = 52;
constexpr Millis PAUSE_BEFORE_ANSWER_AUDIO = 500ms;

std::shared_ptr<TileContainer> panelAt(const Node& box, TileContainer::Align align)
{
    auto panel = std::make_shared<TileContainer>(int(box.width()), int(box.height()));
    panel->setPos(box.pos());
    panel->setHGap(SentenceReorderingComponent::WORD_GAP);
    panel->setAlign(align);
    return panel;
}

/// Its origin is its tip.
std::shared_ptr<Node> makeArrow()
{
    const auto icon = ClassSpace::instance().create<Node>("ArrowIco");
    icon->setPos({-icon->width() / 2, -icon->height()});
    const auto arrow = std::make_shared<Container>();
    arrow->setInputEnabled(false);
    arrow->addChild(icon);
    return arrow;
}

}

SentenceReorderingComponent::SentenceReorderingComponent(std::shared_ptr<Container> page)
    : AbstractExerciseComponent(std::move(page)),
      _soundRight(SkinManager::getInstance().getClassInstance<Sound>("SoundAllinOneRight")),
      _soundWrong(SkinManager::getInstance().getClassInstance<Sound>("SoundAllinOneWrong"))
{}

void SentenceReorderingComponent::initialize(const ExerciseData& data)
{
    _questions = SentenceReorderingExercise::listOf(data);
    _maxTries = data.maxTries;
    _startTime = Clock::instance().now();
    _results->eid = data.code;
    _results->type = data.show_form;
    _results->total = int(_questions.size());
    findParts();
    resetScreen();

    _listeners.addEventListener(_checkBtn, MouseEvent::CLICK, {this, &SentenceReorderingComponent::check});
    _listeners.addEventListener(_nextBtn, MouseEvent::CLICK, {this, &SentenceReorderingComponent::finishQuestion});
    // A question is dealt without the picture or sound that could not be loaded.
    for (const EventType type : {Event::COMPLETE, ErrorEvent::IO_ERROR})
        _listeners.addEventListener(_preloader, type, {this, &SentenceReorderingComponent::setupQuestion});
    // Comes last, because a question without assets is dealt within this call and needs the parts
    // found above, and because the listeners must be in place before loading starts.
    prepareQuestion();
}

void SentenceReorderingComponent::findParts()
{
    _unsortBox = view()->child("unsortbox");
    _sortBox = view()->child("sortbox");
    _unsortBox->removeFromParent();
    _sortBox->removeFromParent();
    _longAnswer = view()->child<Clip>("right_answer_long");
    _shortAnswer = view()->child<Clip>("right_answer_onerowlong");
    _panelPicture = view()->child<Clip>("answer_panel_pic");
    _answerIcons = view()->child<Container>("answerIcons");
    _checkBtn = view()->child<Button>("check");
    _nextBtn = view()->child<Button>("nextBtn");
}

void SentenceReorderingComponent::resetScreen()
{
    _longAnswer->stop();
    _shortAnswer->stop();
    for (Node* part : std::initializer_list<Node*>{_longAnswer.get(), _shortAnswer.get(), _answerIcons.get(),
                                                   _checkBtn.get(), _nextBtn.get()})
        part->setVisible(false);
}

void SentenceReorderingComponent::start_exercise()
{
    // Whichever comes later plays the first recording: this call if the question is already set
    // up, or else setupQuestion(), which looks at this flag.
    _hasStarted = true;
    _guard.open();
    playRecording();
}

void SentenceReorderingComponent::prepareQuestion()
{
    const auto assets = question().resList();
    if (assets.empty()) {
        setupQuestion();
        return;
    }
    for (const Asset& asset : assets)
        _preloader->add(asset);
    _preloader->start();
}

void SentenceReorderingComponent::setupQuestion()
{
    resetScreen();
    // With answers shown the student checks first; otherwise the next button alone takes the
    // answer, and finishQuestion() reads it.
    const auto& button = is_show_answer() ? _checkBtn : _nextBtn;
    button->setVisible(true);
    // Must precede setupStem(), which disables the check button again while there is a recording
    // to hear.
    button->setEnabled(true);
    // An error in the stem is logged and the words are dealt all the same, whereas an error in
    // dealing them goes to fail().
    try {
        setupStem();
    } catch (const Error&) {
        logger.error("error on setup question content");
    }
    try {
        dealWords();
    } catch (const Error& error) {
        fail(error.message());
        return;
    }
    _phase = Phase::Arranging;
    if (_hasStarted)
        playRecording();
}

void SentenceReorderingComponent::setupStem()
{
    const auto stem = view()->child<Container>("stem");
    // The skin decides the kind of question: the first of these three children found in the stem
    // is the one filled.
    if (const auto recording = stem->findChild<Container>("recording")) {
        recording->setInputEnabled(false);
        _ripple = recording->findChild<Clip>("pause");
        _recording = AssetRegistry::instance().sound(question().questionAudioPath());
        // Stays disabled until the recording has been heard, when playRecording() enables it;
        // without a recording there is nothing to wait for.
        _checkBtn->setEnabled(!_recording);
    } else if (const auto holder = stem->findChild<Container>("img")) {
        if (!_picture) {
            const auto loader = std::make_shared<PictureLoader>();
            holder->addChild(loader);
            _picture.emplace(loader);
        }
        _picture->initialize(question().questionImagePath());
    } else if (const auto field = stem->findChild<TextField>("text")) {
        field->setText(question().questionText());
        shrinkToFit(*field);
    }
}

void SentenceReorderingComponent::dealWords()
{
    if (_wordsPanel)
        _wordsPanel->removeFromParent();
    const auto unsorted = panelAt(*_unsortBox, TileContainer::ALIGN_CENTER);
    _sortedPanel = panelAt(*_sortBox, TileContainer::ALIGN_LEFT);
    unsorted->setName("unsortedPanel");
    _sortedPanel->setName("sortedPanel");

    _wordsPanel = std::make_shared<WordsPanel>(unsorted, _sortedPanel);
    _wordsPanel->setWordfactory([] {
        auto tile = std::make_shared<AutoSizeWordButton>(ClassSpace::instance().create<Button>("wordbutton"));
        tile->setLeastWidth(LEAST_TILE_WIDTH);
        return tile;
    });
    _wordsPanel->setArrowView(makeArrow());
    _wordsPanel->setWords(ArrayUtilities::randomize(question().answerParts()));
    _wordsPanel->addEventListener(WordsPanel::EVENT_WORD_BLOCK_RELEASED,
                                  {&_notes, &MusicSoundManager::playRandomKeySound});
    // Read after the words are set, as they decide how many lines there are.
    _panelPicture->gotoAndStop(unsorted->lines() > 1 ? 2 : 1);
    view()->addChild(_wordsPanel);
}

void SentenceReorderingComponent::playRecording()
{
    if (!_recording)
        return;
    _voice = _recording->play();
    if (_ripple)
        _ripple->play();
    // By the clock: a sound that is stopped from outside never reports its end.
    const auto onEnd = [this] {
        stopSounds();
        _checkBtn->setEnabled(true);
    };
    _voiceTimer.start(_recording->length(), {this, onEnd});
}

void SentenceReorderingComponent::stopSounds()
{
    // A pending timer would otherwise enable the check button or start the answer audio after the
    // question is left.
    _voiceTimer.stop();
    stop(_voice);
    if (_ripple)
        _ripple->gotoAndStop(1);
}

void SentenceReorderingComponent::readAnswer()
{
    // Cleared because a second try reads the answer anew. Words left in the unsorted panel do not
    // count.
    question().userAnswerParts.clear();
    for (const auto& tile : _sortedPanel->getTileDA())
        question().userAnswerParts.append(tile->label());
}

void SentenceReorderingComponent::check()
{
    if (_phase != Phase::Arranging)
        return;
    readAnswer();
    // The count goes up first: with two tries, a first wrong check gives 1 < 2 and deals again,
    // while the second gives 2 < 2 and shows the answer, right or wrong.
    if (++_tryTimes < _maxTries && !question().isUserAnswerRight()) {
        play(_soundWrong);
        setupQuestion();
    } else {
        showAnswer();
    }
}

void SentenceReorderingComponent::showAnswer()
{
    _phase = Phase::ShowingAnswer;
    _checkBtn->setEnabled(false);
    showRightAnswerClip();
    // Visible but disabled until watchAnswerClip() sees the clip reach its end.
    _nextBtn->setEnabled(false);
    _nextBtn->setVisible(true);
    view()->addChild(_nextBtn);

    const bool isRight = question().isUserAnswerRight();
    if (isRight) {
        _answerIcons->setVisible(true);
        _answerIcons->child<Clip>("right")->gotoAndPlay(1);
        view()->addChild(_answerIcons);
    }
    const auto& verdict = isRight ? _soundRight : _soundWrong;
    play(verdict);
    // A verdict of 1200 ms puts the answer audio at 1700 ms; with no verdict sound it comes after
    // 500 ms. It is kept in _voice so that stopSounds() can reach it.
    _voiceTimer.start((verdict ? verdict->length() : 0ms) + PAUSE_BEFORE_ANSWER_AUDIO,
                      {this, [this] { _voice = play(AssetRegistry::instance().sound(question().answerAudioPath())); }});
    setMonsterReaction(isRight);
}

void SentenceReorderingComponent::showRightAnswerClip()
{
    // A final mark that is a part of its own leaves a blank after it, which counts: 52 visible
    // characters then make 53 and take the long clip.
    _answerClip = question().answerText().size() > LONG_SENTENCE ? _longAnswer : _shortAnswer;
    const auto card = _answerClip->child<Container>("mc");
    const auto sentence = card->child<TextField>("text");
    sentence->setText(question().answerText());
    shrinkToFit(*sentence);

    // The text of an earlier question may hang in either clip and would show up again with it.
    if (_userAnswer)
        _userAnswer->removeFromParent();
    _userAnswer = SRTextUtil::createUserAnswerIndicateView(question());
    _userAnswer->setY(-_userAnswer->height() / 2);
    card->child<Container>("userAnswer")->addChild(_userAnswer);

    view()->addChild(_answerClip);
    _answerClip->setVisible(true);
    _answerClip->gotoAndPlay(1);
    Clock::instance().addFrameListener({this, &SentenceReorderingComponent::watchAnswerClip});
}

void SentenceReorderingComponent::watchAnswerClip()
{
    // Looked at on every frame. Reaching the label "end" is what lets the student go on, so the
    // clips of a skin must carry it.
    if (_answerClip->currentLabel() != "end")
        return;
    Clock::instance().removeFrameListener({this, &SentenceReorderingComponent::watchAnswerClip});
    _answerClip->stop();
    _nextBtn->setEnabled(true);
}

void SentenceReorderingComponent::setMonsterReaction(bool right)
{
    if (_sp)
        reactToAnswer(_sp->getMonsterService(), right);
}

void SentenceReorderingComponent::finishQuestion()
{
    // A second tap finds the phase Loading, set below, and is ignored, so a question is recorded
    // once.
    if (_phase == Phase::Loading)
        return;
    playTouchSound();
    // Once the right sentence has been shown, what counts is the answer that was checked.
    if (std::exchange(_phase, Phase::Loading) == Phase::Arranging)
        readAnswer();
    _results->addQuestionRecord({.id = question().id,
                                 .correct = question().isUserAnswerRight(),
                                 .try_times = std::exchange(_tryTimes, 0) + 1,
                                 .choice = question().answerId(),
                                 .type = ExerciseConstants::APPNAME_SENTENCE_REORDERING,
                                 .eid = _results->eid});
    stopSounds();
    // The index moves only while a question remains, so question() stays valid after the last one:
    // of three, index 2 gives 3 < 3 and ends the exercise.
    if (_index + 1 < _questions.size()) {
        ++_index;
        prepareQuestion();
        return;
    }
    _results->spend_time = Clock::instance().now() - _startTime;
    endExercise();
}

std::shared_ptr<ExerciseResult> SentenceReorderingComponent::results()
{
    _results->formatResult();
    return _results;
}

void SentenceReorderingComponent::destroy()
{
    // Comes before the preloader is disposed of, so that no late event deals a question on a page
    // being torn down.
    _listeners.clear();
    _preloader->dispose();
    // Still registered if the clip had not reached its end.
    Clock::instance().removeFrameListener({this, &SentenceReorderingComponent::watchAnswerClip});
    stopSounds();
    if (_picture)
        _picture->destroy();
    CommonUtil::unLoad(view());
}

}
