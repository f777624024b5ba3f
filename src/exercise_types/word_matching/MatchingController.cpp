/*
 * Runs word matching page by page: `startExercise` builds four pairs of cells, `clickMatcher`
 * turns two taps into a line, and `checkAllAnswers` reads the lines into `_records` and
 * `_rightCount`. In practice mode `showAnswer` checks, then offers another try or blinks the
 * mistakes and draws the solution before the forward button appears. In test mode the forward
 * button checks and moves on at once. `showNextQuestion` adds the page to the results before it
 * clears the cells, and the cells' presence is what `hasPage` reports.
 */
#include "exercise_types/word_matching/MatchingController.h"

#include "exercise/ArrayUtilities.h"
#include "exercise/DataEvent.h"
#include "exercise/ExerciseConstants.h"
#include "exercise/PackValues.h"
#include "exercise/loader/Mp3PakLoader.h"
#include "exercise/loader/SkinManager.h"
#include "exercise/media/TextFit.h"
#include "exercise/services/MonsterAction.h"
#include "exercise_types/common/Effects.h"
#include "runtime/clock/Clock.h"
#include "util/CommonUtil.h"

namespace oru::exercise_types {
namespace {

using namespace exercise;

struct Layout {
    QPointF optionContainer;
    QPointF allCorrect;
};

constexpr Layout CONFIG =
    GlobalConfig::TARGET_PLATFORM == "pad" ? Layout{{142, 250}, {435, 330}} : Layout{{142, 149}, {400, 200}};

constexpr double FIRST_ROW_Y = 8;
constexpr double ROW_PITCH = 66.8;
constexpr double RIGHT_COLUMN_X = 406;
constexpr int BLINK_TICKS = 6;

}

MatchingController::MatchingController(std::shared_ptr<Container> view)
    : ExerciseController(std::move(view)),
      _lineSound(SkinManager::getInstance().getClassInstance<Sound>("DrawLineSound"))
{
    _optionContainer->setName("optionContainer");
    _optionContainer->setPos(CONFIG.optionContainer);
    _view->addChild(_optionContainer);
    // Serves the first page alone: `startExercise` removes this listener, and `showNextQuestion`
    // calls it directly for later pages.
    _listeners.addEventListener(_view, GameEvent::LEVEL_START, {this, &MatchingController::startExercise});
}

void MatchingController::initialize(const ExerciseData& data)
{
    ExerciseController::initialize(data);
    getUsefulDatas(data.data);
    _stemView = _view->findChild<Container>("stem");
    if (_stemView) {
        _stem = addController<PlayStopSoundController>(_stemView);
        _stem->setAutoPlay(true);
    }
    setSkin();
}

void MatchingController::getUsefulDatas(const QJsonArray& items)
{
    // Zero would pass the remainder test, so an empty list is ruled out separately. Twelve items
    // make three pages; ten throw.
    if (items.isEmpty() || items.size() % MATCH_NUM != 0)
        throw Error("题目数量不对啊啊啊啊 啊 ");
    total = int(items.size()) / MATCH_NUM;
    for (const QJsonValue source : items) {
        Item item{asText(source["id"]), asText(source["question"]["text"]), asText(source["components"][0]["text"])};
        if (item.id.isEmpty() || item.question.isEmpty() || item.answer.isEmpty())
            throw Error("an item lacks its id, its question or its answer");
        // `_items.size()` is still this item's own index here, so a sound is loaded for items 0,
        // 4, 8 and so on. `startExercise` plays the one of the page's first item.
        if (_items.size() % MATCH_NUM == 0)
            item.sound = Mp3PakLoader::getInstance().getmp3(source["question"]["sound"].toString());
        _items.push_back(item);
    }
}

void MatchingController::setSkin()
{
    const auto samples = _view->child<Container>("cell");
    // The symbols are kept because `setMatchCell` creates new clips from them for every page, long
    // after the samples have left the view.
    _cellSymbols[MatchCell::Left] = samples->child("LCell0")->symbol();
    _cellSymbols[MatchCell::Right] = samples->child("RCell0")->symbol();
    if (!_cellSymbols[MatchCell::Left] || !_cellSymbols[MatchCell::Right])
        throw Error("the sample cells must be instances of symbols");
    samples->removeFromParent();

    _checkBtn = _view->child("checkBtn");
    _nextBtn = _view->child("nextQueston");
    _listeners.addEventListener(_checkBtn, MouseEvent::CLICK, {this, &MatchingController::showAnswer});
    // The handler is chosen once, by mode: in practice the page has already been checked when this
    // button shows, while in test mode the same tap must check it first.
    _listeners.addEventListener(_nextBtn, MouseEvent::CLICK,
                                {this, is_show_answer() ? &MatchingController::showNextQuestion
                                                        : &MatchingController::getResultAndShowNextQuestion});
    showButton(is_show_answer() ? _checkBtn : _nextBtn);
}

void MatchingController::showButton(const std::shared_ptr<Node>& button)
{
    _checkBtn->setVisible(button == _checkBtn);
    _nextBtn->setVisible(button == _nextBtn);
}

void MatchingController::start_exercise()
{
    _guard.open();
    dispatchEvent(GameEvent({}, GameEvent::LEVEL_START));
}

void MatchingController::startExercise()
{
    _listeners.removeEventListener(_view, GameEvent::LEVEL_START);
    setProcess();
    _startTime = Clock::instance().now();
    _chances = maxTries();
    // Only the answers are shuffled, and only in their rows. With {2, 0, 3, 1} the answer of item
    // 0 stands in row 2, at y 8 + 2 * 66.8 = 141.6, yet stays at index 0 of `_rightCells`. A right
    // pair therefore has the same index on both sides.
    const auto answerRows = ArrayUtilities::randomize(std::vector{0, 1, 2, 3});
    for (int i = 0; i < MATCH_NUM; ++i) {
        _leftCells.push_back(setMatchCell(MatchCell::Left, i, i));
        _rightCells.push_back(setMatchCell(MatchCell::Right, i, answerRows[i]));
        _records[i] = {.id = _leftCells[i]->id, .type = ExerciseConstants::APPNAME_MATCHING, .eid = eid};
    }
    std::vector<std::shared_ptr<TextField>> texts;
    for (const auto* column : {&_leftCells, &_rightCells}) {
        for (const auto& cell : *column)
            texts.push_back(cell->skin->child<TextField>("text"));
    }
    exercise::fitAlike(texts);
    if (_stem)
        _stem->initialize(_items.at((current - 1) * MATCH_NUM).sound);
    _optionContainer->setInputEnabled(true);
    showButton(is_show_answer() ? _checkBtn : _nextBtn);
}

// `index` picks the item and `row` only the height. On page 2, index 1 is item (2 - 1) * 4 + 1 =
// 5.
std::shared_ptr<MatchCell> MatchingController::setMatchCell(MatchCell::Side side, int index, int row)
{
    const Item& item = _items.at((current - 1) * MATCH_NUM + index);
    const bool isLeft = side == MatchCell::Left;
    const auto clip = _cellSymbols[side]->create<Clip>();
    clip->setPos({isLeft ? 0 : RIGHT_COLUMN_X, FIRST_ROW_Y + ROW_PITCH * row});
    _optionContainer->addChild(clip);

    auto cell = std::make_shared<MatchCell>(clip, side, index, item.id);
    const QPointF corner = _optionContainer->pos() + clip->pos();
    // Lines are children of the view, not of the option container, so the container's offset is
    // included. With the container at y 149, row 0 gives 149 + 8 + 33.4 = 190.4, floored to 190.
    cell->point = {corner.x() + (isLeft ? clip->width() : -3), std::floor(corner.y() + ROW_PITCH / 2)};
    cell->setText(isLeft ? item.question : item.answer);
    // The listener holds a plain reference to the cell, so `removeDisplays` must remove it before
    // the cell is let go.
    _listeners.addEventListener(clip, MouseEvent::CLICK, {this, [this, &tapped = *cell] { clickMatcher(tapped); }});
    return cell;
}

void MatchingController::removeDisplays()
{
    _startMatcher.reset();
    _redLines.clear();
    for (auto* cells : {&_leftCells, &_rightCells}) {
        // Emptying the columns first makes `hasPage` false, so later taps on the buttons do
        // nothing until a new page is built.
        for (const auto& cell : std::exchange(*cells, {})) {
            removeLine(*cell);
            _listeners.removeEventListener(cell->skin);
            cell->destroy();
        }
    }
}

void MatchingController::stopStem()
{
    if (_stem && _stem->isPlaying())
        _stem->stop();
}

void MatchingController::clickMatcher(MatchCell& cell)
{
    // The tapped cell becomes the start at once. A second tap on the same cell leaves it selected,
    // and one in the same column moves the selection; a tap in the opposite column completes a
    // line and clears the start.
    const auto first = std::exchange(_startMatcher, shared(&cell));
    if (!first || first == _startMatcher)
        return;
    if (first->pos == cell.pos) {
        first->initState();
        return;
    }
    _startMatcher.reset();
    if (cell.pos == MatchCell::Right)
        drawLine(*first, cell);
    else
        drawLine(cell, *first);
}

std::shared_ptr<Drawer> MatchingController::lineAt(const MatchCell& cell) const
{
    // The cell's column decides which end of a line is compared. One match is enough, as
    // `drawLine` leaves at most one line at a cell.
    const auto found =
        std::ranges::find(_lines, cell.index, cell.pos == MatchCell::Left ? &Drawer::left : &Drawer::right);
    return found == _lines.end() ? nullptr : *found;
}

std::shared_ptr<Drawer> MatchingController::drawLine(MatchCell& left, MatchCell& right, QRgb color)
{
    removeLine(left);
    removeLine(right);
    auto line = _lines.emplace_back(std::make_shared<Drawer>(left.index, right.index));
    line->draw(left.point, right.point, color);
    _view->addChild(line);
    // A red line marks a mistake: it makes no sound, and its cells must keep the "fail" look that
    // `initState` would undo.
    if (color != RED) {
        play(_lineSound);
        left.initState();
        right.initState();
    }
    return line;
}

void MatchingController::removeLine(const MatchCell& cell)
{
    if (const auto line = lineAt(cell)) {
        line->removeFromParent();
        std::erase(_lines, line);
    }
}

void MatchingController::checkAllAnswers()
{
    for (const auto& cell : _leftCells) {
        dispatchEvent(SimpleCommandEvent("QuestionID", cell->id, true));
        ExerciseRecord& record = _records[cell->index];
        const auto line = lineAt(*cell);
        ++record.try_times;
        // An unjoined question records the number -1, which never equals an id string and so
        // counts as wrong.
        record.choice = line ? QJsonValue(_rightCells[line->right]->id) : QJsonValue(-1);
        record.correct = record.choice == cell->id;
    }
    _rightCount = int(std::ranges::count_if(_records, &ExerciseRecord::correct));
}

void MatchingController::markMistakes()
{
    _redLines.clear();
    for (int i = 0; i < MATCH_NUM; ++i) {
        if (!lineAt(*_rightCells[i]))
            _rightCells[i]->setState("fail");
        if (_records[i].correct)
            continue;
        _leftCells[i]->setState("fail");
        if (const auto line = lineAt(*_leftCells[i])) {
            _rightCells[line->right]->setState("fail");
            _redLines.push_back(drawLine(*_leftCells[i], *_rightCells[line->right], RED));
        }
    }
}

void MatchingController::showAnswer()
{
    if (!hasPage())
        return;
    // Input stays locked after a full score or the last chance, until `startExercise` opens it for
    // the next page.
    _optionContainer->setInputEnabled(false);
    showButton(nullptr);
    stopStem();
    if (_startMatcher)
        std::exchange(_startMatcher, nullptr)->initState();
    // Comes before `markMistakes`, which relies on the records being up to date.
    checkAllAnswers();
    if (_rightCount == MATCH_NUM) {
        allCorrectEffect();
        return;
    }
    markMistakes();
    play(_soundWrong);
    // With two tries, the first wrong check leaves 1 and allows another; the second leaves 0 and
    // starts the blinking. Six ticks last 1.8 seconds when nothing was right, else 4.2.
    if (--_chances > 0)
        prepareForAnotherChance();
    else
        _blink.repeat(_rightCount == 0 ? 300ms : 700ms, {this, &MatchingController::timerHandler}, BLINK_TICKS);
}

void MatchingController::prepareForAnotherChance()
{
    showTryAgain();
    for (int i = 0; i < MATCH_NUM; ++i) {
        // Right lines go too, so each further try starts from an empty page.
        removeLine(*_leftCells[i]);
        _leftCells[i]->initState();
        _rightCells[i]->initState();
    }
    _optionContainer->setInputEnabled(true);
    showButton(_checkBtn);
}

void MatchingController::timerHandler()
{
    for (const auto& line : _redLines)
        line->setVisible(!line->visible());
    if (!_blink.isRunning())
        getCorrectLine();
}

void MatchingController::getCorrectLine()
{
    // Each call replaces whatever lines its two cells had, so the red ones disappear here.
    // `_rightCount` and `_records` are left alone: the reaction and the results still reflect the
    // student's own lines.
    for (int i = 0; i < MATCH_NUM; ++i)
        drawLine(*_leftCells[i], *_rightCells[i]);
    showButton(_nextBtn);
    setMonsterReactionSelf();
}

void MatchingController::allCorrectEffect()
{
    playAllCorrect(*_view, {this, [this] { showButton(_nextBtn); }})->setPos(CONFIG.allCorrect);
    play(_soundRight);
    setMonsterReactionSelf();
}

void MatchingController::setMonsterReactionSelf()
{
    dispatchEvent(GameEvent(_rightCount, GameEvent::CHECK_ANSWER, true));
    if (!sp())
        return;
    const auto [action, mood] = _rightCount == 0 ? std::pair(MonsterAction::TALK_SAD, AllInOneConstants::MASTER_SAD)
                                : _rightCount < MATCH_NUM
                                    ? std::pair(MonsterAction::TALK_NORMAL, AllInOneConstants::MASTER_NAMAL)
                                    : std::pair(MonsterAction::TALK_HAPPY, AllInOneConstants::MASTER_HAPPY);
    sp()->getMonsterService().playAction(action, {{"category", "each"}});
    sp()->getMonsterService().playNPCAction(mood, 1, true);
}

void MatchingController::getResultAndShowNextQuestion()
{
    if (!hasPage())
        return;
    playTouchSound();
    checkAllAnswers();
    showNextQuestion();
}

void MatchingController::updateResults()
{
    // The counter rises before the multiplication: after the third page the total is 3 * 4 = 12.
    _results->total = ++_results->finished * MATCH_NUM;
    _results->correct += _rightCount;
    _results->record.insert(_results->record.end(), _records.begin(), _records.end());
}

void MatchingController::showNextQuestion()
{
    if (!hasPage())
        return;
    // Must run first, while `_records` and `_rightCount` still describe this page; `startExercise`
    // overwrites the records.
    updateResults();
    removeDisplays();
    stopStem();
    // Compares the old page number: with three pages, 1 and 2 lead to another page and 3 ends the
    // exercise.
    if (current++ < total) {
        startExercise();
        return;
    }
    _results->spend_time = Clock::instance().now() - _startTime;
    endExercise();
}

void MatchingController::destroy()
{
    // A tick after the cells are gone would let `getCorrectLine` index empty columns.
    _blink.stop();
    removeDisplays();
    _listeners.clear();
    if (_stemView)
        removeController(*_stemView);
    CommonUtil::unLoad(_view);
    setSp(nullptr);
    ExerciseController::destroy();
}

}
