/*
 * Lets the student join questions in an upper row to answers in a lower row by tapping one cell
 * and then another. Each join becomes an entry in _lines, and the line layer is redrawn from that
 * list after a change. A check sorts the lines into right and wrong copies, then either clears the
 * board for another try or settles the exercise. Once settled, the answers may be shown first, and
 * one record per item is written at the end. Lines point at cells that the two rows own, so the
 * rows must outlive them.
 */
#include "exercise_types/picture_matching/PicMatchingController.h"

#include "exercise/PackValues.h"
#include "exercise/media/TextFit.h"
#include "exercise_types/common/Effects.h"
#include "runtime/base/Random.h"
#include "runtime/clock/Clock.h"
#include "runtime/skins/ClassSpace.h"
#include "util/CommonUtil.h"

namespace oru::exercise_types {
namespace {

using namespace exercise;

constexpr double LINE_STICKNESS = 4;
constexpr double POINT_OFFSET_UP = 50;
constexpr double POINT_OFFSET_DOWN = -50;
// Eight ticks of 200 ms make the wrong lines blink for 1.6 seconds.
constexpr Millis WRONG_SHOW_INTERVAL = 200ms;
constexpr int WRONG_SHOW_REPEAT = 8;
const QStringList WORDMODULEARR = {"MAT_IAQP_VP", "MAT_IQP_VP"};

// Empties the list and draws its elements back one by one, so each returns exactly once. With
// three left, a draw of 7 takes index 1.
template <class T>
void shuffleArr(std::vector<T>& list)
{
    for (auto left = std::exchange(list, {}); !left.empty();) {
        const auto drawn = left.begin() + int(randomFraction() * 10) % std::ssize(left);
        list.push_back(*drawn);
        left.erase(drawn);
    }
}

// Width and height are maximised separately: cells of 100 by 40 and 60 by 80 give 100 by 80.
QSizeF largestOf(const std::vector<std::shared_ptr<MatchingCell>>& cells)
{
    QSizeF size(0, 0);
    for (const auto& cell : cells)
        size = size.expandedTo({cell->viewComponent->width(), cell->viewComponent->height()});
    return size;
}

}

void PicMatchingController::initialize(const ExerciseData& data)
{
    ExerciseController::initialize(data);
    if (data.data.isEmpty())
        throw Error("there is no item");
    _startTime = Clock::instance().now();
    _matchArea = _view->child<Container>("matchContainer");
    _checkBtn = _view->child("checkAnswer");
    _nextBtn = _view->child("nextQueston");
    // Where answers are shown, one button checks and the other ends the exercise. Otherwise the
    // next button does the checking, and checkAnswer ends the exercise itself once it is settled.
    _listeners.addEventListener(is_show_answer() ? _checkBtn : _nextBtn, MouseEvent::CLICK,
                                {this, &PicMatchingController::onCheckTap});
    if (is_show_answer())
        _listeners.addEventListener(_nextBtn, MouseEvent::CLICK, {this, &PicMatchingController::nextBtnClick});

    QJsonArray items = data.data;
    // The order matters: setupSoundControl takes a sound out of the items before setupMatchdata
    // turns them into cells, and the cells must exist before they can be placed.
    createDrawMask();
    setupSoundControl(items);
    setupMatchdata(items, asText(data.config["module"]));
    placeMatchingObjs();
    setProcess();
    showCheckBtn(is_show_answer());
}

void PicMatchingController::createDrawMask()
{
    _lineLayer->graphics().fillRect({0, 0, _matchArea->width(), _matchArea->height()}, Qt::transparent);
    // The layer ends up above the cells, so it must let taps through to them.
    _lineLayer->setInputEnabled(false);
    _matchArea->addChildAt(_lineLayer, 0);
}

// The sound of the first question becomes that of the whole exercise, and so makes no sound cell.
void PicMatchingController::setupSoundControl(QJsonArray& items)
{
    const auto button = _view->findChild<Container>("soundBtn");
    if (!button)
        return;
    QJsonObject first = items.at(0).toObject();
    QJsonObject question = first.value("question").toObject();
    // take removes the sound from the question, which then needs some other content, or
    // setupMatchdata throws. The changed copies are written back from the inside out.
    _exerciseSound.emplace(button).initialize(question.take("sound").toString());
    first["question"] = question;
    items[0] = first;
}

// Makes a question cell and an answer cell for each item. Both are made before the id is appended,
// so they share the same cellNum, which is also the item's index in _questionIds.
void PicMatchingController::setupMatchdata(const QJsonArray& items, const QString& module)
{
    int slotsTaken = 0;
    const auto makeCell = [&](const QJsonObject& content, MatchingCell::Side side) {
        if (content.isEmpty())
            throw Error("an item lacks its question or its answer");
        auto type = WORDMODULEARR.contains(module) ? MatchingCell::TYPE_WORDS : MatchingCell::TYPE_TEXT;
        std::optional<int> slot;
        if (content.contains("image"))
            type = MatchingCell::TYPE_IMG;
        else if (content.contains("sound"))
            type = MatchingCell::TYPE_SND;
        else
            slot = slotsTaken < std::ssize(COLOR_CODE_ARR) ? slotsTaken++ : 0;
        return std::make_shared<MatchingCell>(type, content, side, int(_questionIds.size()), slot);
    };
    for (const QJsonValue item : items) {
        _questions.push_back(makeCell(item["question"].toObject(), MatchingCell::SIDE_UP));
        _answers.push_back(makeCell(item["components"][0].toObject(), MatchingCell::SIDE_DOWN));
        _questionIds.append(asText(item["id"]));
    }
    std::vector<std::shared_ptr<TextField>> texts;
    for (const auto* row : {&_questions, &_answers}) {
        for (const auto& cell : *row) {
            if (cell->myType == MatchingCell::TYPE_WORDS || cell->myType == MatchingCell::TYPE_TEXT)
                texts.push_back(cell->viewComponent->child<TextField>("textBox"));
        }
    }
    fitAlike(texts);
}

void PicMatchingController::placeMatchingObjs()
{
    const int count = int(_questions.size());
    // The rows start out in the same order, so they are shuffled at least once, and again until
    // some column holds a mismatched pair. Single columns may still match. With one item the
    // orders can never differ, so the loop must not start.
    while (count > 1 && std::ranges::equal(_questions, _answers, {}, &MatchingCell::cellNum, &MatchingCell::cellNum)) {
        shuffleArr(_questions);
        shuffleArr(_answers);
    }
    // Measured before the cells are added. With a height of 400 and rows 100 and 120 high, vgap is
    // 90: the upper row is centred at 50 and the lower at 295, which leaves 45 free below it.
    const QSizeF area(_matchArea->width(), _matchArea->height());
    const double upHeight = largestOf(_questions).height();
    const double downHeight = largestOf(_answers).height();
    const double vgap = (area.height() - upHeight - downHeight) / 2;
    for (int column = 0; column < count; ++column) {
        // Centres each cell in a column of equal width: four columns on a width of 800 lie at 100,
        // 300, 500 and 700.
        const double x = (column + 0.5) * area.width() / count;
        placeCell(*_questions[column], {x, upHeight / 2});
        placeCell(*_answers[column], {x, area.height() - downHeight / 2 - vgap / 2});
    }
    // Added again after the cells, so that lines and markers lie on top of them.
    _matchArea->addChild(_lineLayer);
}

void PicMatchingController::placeCell(MatchingCell& cell, QPointF pos)
{
    cell.viewComponent->setPos(pos);
    // The end points face each other: an upper cell at y = 50 gets its point at 100, a lower one
    // at 295 gets it at 245.
    cell.drawPoint = pos + QPointF(0, cell.side == MatchingCell::SIDE_UP ? POINT_OFFSET_UP : POINT_OFFSET_DOWN);
    _matchArea->addChild(cell.viewComponent);
    // The reference stays valid because the cell is held by pointer in its row, and destroy drops
    // the listeners before the cells are destroyed.
    _listeners.addEventListener(cell.viewComponent, MouseEvent::CLICK,
                                {this, [this, &cell] { handleCellClick(cell); }});

    const auto marker = ClassSpace::instance().create<Node>("point");
    marker->setPos(cell.drawPoint);
    // Markers are children of the layer and not part of its drawing, so they stay when the lines
    // are cleared.
    _lineLayer->addChild(marker);
}

void PicMatchingController::showCheckBtn(bool show)
{
    for (const auto& button : {_nextBtn, _checkBtn}) {
        // The area's index is read afresh for each button, since moving the first one can shift
        // it.
        if (const int area = _view->childIndex(*_matchArea); _view->childIndex(*button) < area)
            _view->addChildAt(button, area);
    }
    _checkBtn->setVisible(show);
    _nextBtn->setVisible(!show);
}

void PicMatchingController::start_exercise()
{
    _guard.open();
    if (_exerciseSound)
        _exerciseSound->playSound();
}

// The first tap holds a cell, and a tap in the other row joins the two. A tap in the same row only
// moves the hold to the new cell. The hold is released before the join, so the next tap starts a
// new pair.
void PicMatchingController::handleCellClick(MatchingCell& cell)
{
    if (cell.myType == MatchingCell::TYPE_SND) {
        if (_lastSoundCell && _lastSoundCell != &cell)
            _lastSoundCell->checkStopSound();
        _lastSoundCell = &cell;
    }
    if (_heldCell && _heldCell->side != cell.side)
        wedding(*std::exchange(_heldCell, nullptr), cell);
    else
        _heldCell = &cell;
}

// A cell has at most one line. If A is joined to 1 and B to 2, joining A to 2 removes both lines
// and leaves B and 1 free. The first cell is the one tapped first and may come from either row.
void PicMatchingController::wedding(MatchingCell& first, MatchingCell& second)
{
    clearLineForCell(first);
    clearLineForCell(second);
    _lines.push_back({&first, &second});
    doDrawWork();
}

void PicMatchingController::clearLineForCell(const MatchingCell& cell)
{
    const auto line = std::ranges::find_if(_lines, [&](const Line& candidate) { return candidate.touches(cell); });
    if (line == _lines.end())
        return;
    // lineCount is set only on a line that took its colour for itself, so removing a line that
    // shares a colour does not free it for others.
    if (line->first->lineCount)
        _isColorInUse[*line->first->lineCount] = false;
    line->first->lineCount = line->second->lineCount = std::nullopt;
    _lines.erase(line);
}

// A line that owns a colour keeps it through redraws. Otherwise the search runs from the last
// colour down to a free one and ends at 0 if there is none. If exactly one of the two cells has a
// colour slot, that slot wins: a picture joined to a word of slot 2 gets colour 2, even if another
// line is using it.
int PicMatchingController::takeColor(const Line& line)
{
    MatchingCell& first = *line.first;
    MatchingCell& second = *line.second;
    if (first.lineCount && second.lineCount)
        return *first.lineCount;

    int index = int(_isColorInUse.size()) - 1;
    while (index > 0 && _isColorInUse[index])
        --index;
    if (first.lineColor.has_value() != second.lineColor.has_value())
        index = first.lineColor ? *first.lineColor : *second.lineColor;
    // A colour already in use is shared without being noted on the cells, so such a line is worked
    // out again at the next redraw.
    if (!std::exchange(_isColorInUse[index], true))
        first.lineCount = second.lineCount = index;
    return index;
}

void PicMatchingController::doDrawWork()
{
    _lineLayer->graphics().clear();
    for (Line& line : _lines) {
        // Stored with the line, because the copies in _rightLines need it later when the wrong
        // lines blink.
        line.colorIndex = takeColor(line);
        drawLineByCells(line, COLOR_CODE_ARR[line.colorIndex]);
    }
}

void PicMatchingController::drawLineByCells(const Line& line, QRgb color)
{
    _lineLayer->graphics().drawLine(line.first->drawPoint, line.second->drawPoint, {rgb(color), LINE_STICKNESS});
}

void PicMatchingController::resetMatching()
{
    // Each pass removes the front line and clears the colour noted on its cells, so the loop ends
    // with no line left.
    while (!_lines.empty())
        clearLineForCell(*_lines.front().first);
    _isColorInUse = {};
    _heldCell = nullptr;
    doDrawWork();
}

void PicMatchingController::onCheckTap()
{
    if (_isSettled)
        return;
    playTouchSound();
    checkAnswer();
}

// Gives true if every question has a right line, otherwise the numbers of right and wrong lines:
// with four questions, two right lines and one wrong, that is [2, 1], and the unjoined question is
// in neither number. The verdict is formed before resetMatching empties _lines.
QJsonValue PicMatchingController::checkAnswer()
{
    if (_isSettled)
        return {};
    stopExerciseSound();
    _rightLines.clear();
    _wrongLines.clear();
    for (const Line& line : _lines)
        (line.isRight() ? _rightLines : _wrongLines).push_back(line);
    const bool isAllRight = _rightLines.size() == _questions.size();
    QJsonValue verdict = isAllRight ? QJsonValue(true) : QJsonArray{int(_rightLines.size()), int(_wrongLines.size())};

    // The check made while current equals maxTries is the last one; an earlier failed check raises
    // current and clears the board.
    _isSettled = isAllRight || current >= maxTries();
    if (!_isSettled) {
        showTryAgain();
        ++current;
        resetMatching();
    } else if (is_show_answer()) {
        playEndShow(isAllRight);
    } else {
        nextBtnClick();
    }
    return verdict;
}

// All three branches lead to showNextBtn: after the star, at once if pairs are merely missing, or
// after the blinking. During the blinking the match area takes no input.
void PicMatchingController::playEndShow(bool isAllRight)
{
    if (isAllRight) {
        const auto star = playAllCorrect(*_matchArea, {this, &PicMatchingController::showNextBtn});
        star->setPos(QPointF(_matchArea->width(), _matchArea->height()) / 2);
        play(_soundRight);
    } else if (_wrongLines.empty()) {
        showNextBtn();
    } else {
        _matchArea->setInputEnabled(false);
        showWrongPictures("wrong");
        _blink.repeat(WRONG_SHOW_INTERVAL, {this, &PicMatchingController::wrongShowEventHandler}, WRONG_SHOW_REPEAT);
    }
}

void PicMatchingController::showWrongPictures(const QString& label)
{
    for (const Line& line : _wrongLines) {
        line.first->showPicture(label);
        line.second->showPicture(label);
    }
}

void PicMatchingController::wrongShowEventHandler()
{
    _lineLayer->graphics().clear();
    // Odd ticks draw the wrong lines and even ticks leave them out. The right lines are drawn on
    // every tick, since the clearing removes them too.
    if (_blink.currentCount() % 2 == 1) {
        for (const Line& line : _wrongLines)
            drawLineByCells(line, WRONG_COLOR_CODE);
    }
    for (const Line& line : _rightLines)
        drawLineByCells(line, COLOR_CODE_ARR[line.colorIndex]);
    if (!_blink.isRunning()) {
        showWrongPictures("normal");
        showNextBtn();
    }
}

void PicMatchingController::showNextBtn()
{
    _matchArea->setInputEnabled(false);
    // The wrong lines give their colours back, or a line would keep the colour of a word that it no longer touches.
    for (const Line& line : _wrongLines)
        clearLineForCell(*line.first);
    // Keeps the student's right lines and adds the proper pair for each question left without one.
    // Every item made a cell in both rows with the same cellNum, so the search always finds the
    // answer.
    _lines = _rightLines;
    for (const auto& question : _questions) {
        if (std::ranges::none_of(_lines, [&](const Line& line) { return line.touches(*question); }))
            _lines.push_back(
                {question.get(), std::ranges::find(_answers, question->cellNum, &MatchingCell::cellNum)->get()});
    }
    doDrawWork();
    showCheckBtn(false);
}

void PicMatchingController::nextBtnClick()
{
    if (isOver())
        return;
    _results->spend_time = Clock::instance().now() - _startTime;
    _results->total = int(_lines.size());
    _results->correct = int(_rightLines.size());
    // Goes through the items in the order of the data, whatever the order on screen. _rightLines
    // still holds only what the student matched, without the pairs that showNextBtn added.
    for (int item = 0; item < _questionIds.size(); ++item) {
        const bool isRight =
            std::ranges::any_of(_rightLines, [&](const Line& line) { return line.first->cellNum == item; });
        _results->record.emplace_back(
            ExerciseRecord{.id = _questionIds[item], .correct = isRight, .try_times = current, .eid = eid});
    }
    stopExerciseSound();
    endExercise();
}

void PicMatchingController::stopExerciseSound()
{
    if (_exerciseSound)
        _exerciseSound->stopSound();
}

void PicMatchingController::destroy()
{
    // The timer and the listeners stop first, so that no callback reaches a destroyed cell.
    _blink.stop();
    _listeners.clear();
    if (_exerciseSound)
        _exerciseSound->destroy();
    for (const Row* row : {&_questions, &_answers})
        std::ranges::for_each(*row, &MatchingCell::destroy);
    CommonUtil::unLoad(_view);
    ExerciseController::destroy();
}

}
