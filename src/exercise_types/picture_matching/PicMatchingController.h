#pragma once

#include "exercise/ExerciseController.h"
#include "exercise_types/common/TapGuard.h"
#include "exercise_types/picture_matching/MatchingCell.h"

namespace oru::exercise_types {

/// Shows a row of questions above a row of answers, which the student joins by coloured lines.
class PicMatchingController final : public exercise::ExerciseController {
public:
    static constexpr std::array<QRgb, 5> COLOR_CODE_ARR = {0x0066FF, 0xFF6600, 0x009900, 0xB034C2, 0xF81279};
    static constexpr QRgb WRONG_COLOR_CODE = 0xCC0000;

    using ExerciseController::ExerciseController;

    /// Throws when there is no item, or when one lacks a side.
    void initialize(const exercise::ExerciseData& data) override;
    void start_exercise() override;
    /// True when all is right, or else the numbers of right and of wrong lines; null once the answer is settled.
    QJsonValue checkAnswer() override;
    /// Ends the exercise with the result of the last check.
    void nextBtnClick();
    void destroy() override;

private:
    using Row = std::vector<std::shared_ptr<MatchingCell>>;

    /// Two cells in the order in which they were tapped.
    struct Line {
        MatchingCell* first = nullptr;
        MatchingCell* second = nullptr;
        int colorIndex = 0;

        bool isRight() const { return first->cellNum == second->cellNum; }
        bool touches(const MatchingCell& cell) const { return first == &cell || second == &cell; }
    };

    void createDrawMask();
    void setupSoundControl(QJsonArray& items);
    void setupMatchdata(const QJsonArray& items, const QString& module);
    void placeMatchingObjs();
    void placeCell(MatchingCell& cell, QPointF pos);
    void showCheckBtn(bool show);

    void handleCellClick(MatchingCell& cell);
    void wedding(MatchingCell& first, MatchingCell& second);
    void clearLineForCell(const MatchingCell& cell);
    int takeColor(const Line& line);
    void doDrawWork();
    void drawLineByCells(const Line& line, QRgb color);
    void resetMatching();

    void onCheckTap();
    void playEndShow(bool isAllRight);
    void showWrongPictures(const QString& label);
    void wrongShowEventHandler();
    void showNextBtn();
    void stopExerciseSound();

    std::shared_ptr<Container> _matchArea;
    const std::shared_ptr<Container> _lineLayer = std::make_shared<Container>();
    std::shared_ptr<Node> _checkBtn;
    std::shared_ptr<Node> _nextBtn;
    std::optional<exercise::item::SoundController> _exerciseSound;

    QStringList _questionIds;
    /// Both in display order.
    Row _questions;
    Row _answers;
    MatchingCell* _heldCell = nullptr;
    MatchingCell* _lastSoundCell = nullptr;
    std::vector<Line> _lines;
    std::array<bool, COLOR_CODE_ARR.size()> _isColorInUse{};
    /// What the last check found.
    std::vector<Line> _rightLines;
    std::vector<Line> _wrongLines;
    bool _isSettled = false;

    Timer _blink;
    TapGuard _guard{*_view};
    EventListenerManager _listeners;
};

}
