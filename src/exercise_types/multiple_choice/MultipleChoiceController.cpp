/*
 * Runs a series of questions in which the student taps one option. Setup shuffles and checks the
 * data, builds the option group, the stem and the buttons, and shows the first question. An
 * option's verdict bubbles up to the view as an event and is handled in one of two ways: where
 * answers are shown, the student may get further tries and then taps next; otherwise the tap
 * itself leads on to the next question. _shownCount counts the questions shown so far, so the
 * current one sits at _shownCount - 1 and is recorded before the next is dealt.
 */
#include "exercise_types/multiple_choice/MultipleChoiceController.h"

#include "exercise/ArrayUtilities.h"
#include "exercise/ExerciseConstants.h"
#include "exercise/PackValues.h"
#include "runtime/assets/AssetRegistry.h"
#include "runtime/clock/Clock.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/log/Logger.h"
#include "runtime/skins/ClassSpace.h"
#include "runtime/tween/Tweener.h"
#include "util/CommonUtil.h"

namespace oru::exercise_types {
namespace {

using namespace exercise;
using multiple_choice::OptionController;

constexpr Logger logger("MultipleChoiceController");

constexpr auto UNDERLINE_MODULE = "SA4_I_VOOO";
constexpr auto GAP_MODULE = "EA4_IQ_SGF";
constexpr auto READING_MODULE = "SA4_IQ_SQA";

struct Layout {
    double baseWindowWidth;
    double showButtonY;
    /// The gap between the two buttons.
    double showButtonG;
};

constexpr Layout CONFIG = GlobalConfig::TARGET_PLATFORM == "pad" ? Layout{1024, 620, 100} : Layout{960, 446, 100};

// Shuffles the questions, and the options within each, as the config asks. An option carries its
// own is_key, so a new order does not change which one is right. QJsonObject is a value, so each
// shuffled copy has to be written back into the array.
QJsonArray randomAnswer(const ExerciseData& data)
{
    QJsonArray questions = asFlag(data.config["Shuffle"]) ? ArrayUtilities::randomize(data.data) : data.data;
    if (asFlag(data.config["OptionShuffle"])) {
        for (QJsonValueRef question : questions) {
            QJsonObject item = question.toObject();
            item["components"] = ArrayUtilities::randomize(item.value("components").toArray());
            question = item;
        }
    }
    return questions;
}

void play(const std::shared_ptr<Sound>& sound)
{
    if (sound)
        sound->play();
}

}

MultipleChoiceController::MultipleChoiceController(std::shared_ptr<Container> view)
    : ExerciseController(std::move(view)), _touchSound(AssetRegistry::instance().sound(ExerciseResources::TOUCH_SOUND))
{
    // An option may be answered while the page slides in; only the second half of a double tap is kept from it.
    _guard.open();
}

void MultipleChoiceController::initialize(const ExerciseData& data)
{
    ExerciseController::initialize(data);
    _startTime = Clock::instance().now();
    _questions = randomAnswer(data);
    _results->total = int(_questions.size());
    // checkQuestions needs the option clips that initlizeQuestion sets up, and it sees the
    // components after the shuffle, in the order in which they will be shown.
    initlizeQuestion(asText(data.config["module"]));
    checkQuestions();

    // Chosen once for the whole exercise. The same handler takes both verdicts, and gradeAnswer
    // tells them apart by the event type.
    const auto onAnswer = is_show_answer() ? &MultipleChoiceController::checkOptionAnswer
                                           : &MultipleChoiceController::checkOptionAnswerNextQuestion;
    _listeners.addEventListener(_view, OptionController::TYPE_CORRECT_EVENT, {this, onAnswer});
    _listeners.addEventListener(_view, OptionController::TYPE_WRONG_EVENT, {this, onAnswer});
    showNextQuestion();
}

void MultipleChoiceController::initlizeQuestion(const QString& module)
{
    if (module == GAP_MODULE && sp())
        sp()->getMonsterService().switchMonsterContainer(false);
    if (module == READING_MODULE && hasExplain())
        _explainBtn = ClassSpace::instance().create<Node>("explain");
    _select.emplace(*_view->child<Container>("select"), maxTries(),
                    multiple_choice::OptionStyle{.hasCommonSize = module == GAP_MODULE,
                                                 .useUnderLine = module == UNDERLINE_MODULE,
                                                 .isShowAnswer = is_show_answer()});
    _stem.emplace(*_view->child<Container>("stem"));
    _nextBtn = ClassSpace::instance().create<Node>("next");
    _listeners.addEventListener(_nextBtn, MouseEvent::CLICK, {this, &MultipleChoiceController::showNextQuestion});
    _listeners.addEventListener(_explainBtn, MouseEvent::CLICK, {this, &ExerciseController::showExplainPage});
    logger.info("module: {0}", module);
}

// A question without a key would count against every child.
void MultipleChoiceController::checkQuestions() const
{
    if (_questions.isEmpty())
        throw Error("there is no question");
    for (const QJsonValue question : _questions) {
        if (!_select->canShowKey(question["components"].toArray()))
            throw Error("the question \"" + asText(question["id"]) + "\" has no key among its options");
    }
}

void MultipleChoiceController::start_exercise()
{
    if (_stem && !isOver())
        _stem->startPlay();
}

// Hides the buttons for a new question and centres them as a group. The explain button is taken to
// be as wide as the next button: on a page 1024 wide, with buttons of 200 and a gap of 100, they
// get x = 262 and x = 562, which leaves 262 free on both sides.
void MultipleChoiceController::initButton()
{
    const auto place = [this](const std::shared_ptr<Node>& button, double x) {
        button->setPos({x, CONFIG.showButtonY});
        button->setVisible(false);
        _view->addChild(button);
    };
    const double width = _nextBtn->width();
    if (_explainBtn) {
        place(_explainBtn, (CONFIG.baseWindowWidth - CONFIG.showButtonG) / 2 - width);
        place(_nextBtn, _explainBtn->x() + width + CONFIG.showButtonG);
    } else {
        place(_nextBtn, (CONFIG.baseWindowWidth - width) / 2);
    }
}

// With three questions the fourth call records the third one and ends the exercise; the first call
// has nothing to record.
void MultipleChoiceController::showNextQuestion()
{
    if (isOver())
        return;
    if (_shownCount > 0)
        onExericeFinish();
    if (_shownCount == _questions.size()) {
        _results->spend_time = Clock::instance().now() - _startTime;
        endExercise();
        return;
    }

    setProcess();
    initButton();
    const QJsonValue question = _questions.at(_shownCount++);
    _select->initialize(question["components"].toArray());
    _stem->initialize(question["question"].toObject());
    // Reset only now, because onExericeFinish has just read both values for the previous question.
    _isCorrect = false;
    _tryTimes = 1;
    logger.debug("question index:{0}", _shownCount);
}

void MultipleChoiceController::onExericeFinish()
{
    _results->addQuestionRecord({.id = asText(_questions.at(_shownCount - 1)["id"]),
                                 .correct = _isCorrect,
                                 .try_times = _tryTimes,
                                 .type = ExerciseConstants::APPNAME_MULTIPLE_CHOICE,
                                 .eid = eid});
}

// Keeps the verdict of the latest tap, so a wrong tap followed by a right one is recorded as
// correct with try_times 2.
void MultipleChoiceController::gradeAnswer(Event& answer)
{
    answer.stopImmediatePropagation();
    _isCorrect = answer.type() == OptionController::TYPE_CORRECT_EVENT;
    if (_isCorrect)
        ++_correctCount;
    else
        dispatchEvent(GameEvent(_correctCount, GameEvent::CHECK_ANSWER));
}

void MultipleChoiceController::checkOptionAnswerNextQuestion(Event& answer)
{
    play(_touchSound);
    gradeAnswer(answer);
    showNextQuestion();
}

// A wrong tap with chances left only raises _tryTimes: the tapped option has disabled itself,
// while the others still listen. With three chances, the third wrong tap finds _tryTimes at 3 and
// goes on to the reveal.
void MultipleChoiceController::checkOptionAnswer(Event& answer)
{
    gradeAnswer(answer);
    play(_isCorrect ? _soundRight : _soundWrong);
    setMonsterReaction(_isCorrect);
    if (_isCorrect) {
        dispatchEvent(GameEvent(_correctCount, GameEvent::CHECK_ANSWER, true));
    } else if (_select->isMoreChance() && _tryTimes < _select->maxChances()) {
        ++_tryTimes;
        showTryAgain();
        return;
    }
    _select->disableMouse();
    // After a wrong answer the key appears one second later, so the wrong look is seen first.
    // Until then the options are already disabled.
    Tweener::add(*this, {.delay = _isCorrect ? 0s : 1s, .onStart = {this, &MultipleChoiceController::reveal}});
}

void MultipleChoiceController::reveal()
{
    showAnswer();
    logger.debug("出现下一题按钮");
    if (_explainBtn)
        _explainBtn->setVisible(true);
    _nextBtn->setVisible(true);
}

std::shared_ptr<ExerciseResult> MultipleChoiceController::results()
{
    _results->formatResult();
    return ExerciseController::results();
}

void MultipleChoiceController::destroy()
{
    if (sp())
        sp()->getMonsterService().switchMonsterContainer(true);
    // Listeners and the pending reveal go first, so that neither can reach the parts destroyed
    // below.
    _listeners.clear();
    Tweener::remove(*this);
    // Both parts are still empty if initialize threw before it built them.
    if (_stem)
        _stem->destroy();
    if (_select)
        _select->destroy();
    ExerciseController::destroy();
    CommonUtil::unLoad(_view);
    setSp(nullptr);
}

}
