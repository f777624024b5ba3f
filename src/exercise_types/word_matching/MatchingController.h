#pragma once

#include "exercise/ExerciseController.h"
#include "exercise/media/PlayStopSoundController.h"
#include "exercise_types/common/TapGuard.h"
#include "exercise_types/word_matching/Drawer.h"
#include "exercise_types/word_matching/MatchCell.h"

namespace oru::exercise_types {

/// Shows its items in pages of four pairs, whose questions the student joins to their answers by lines.
class MatchingController final : public exercise::ExerciseController {
public:
    static constexpr int MATCH_NUM = 4;
    static constexpr QRgb RED = 0xFF0000;

    explicit MatchingController(std::shared_ptr<Container> view);

    /// Throws unless the items are complete and fill their pages.
    void initialize(const exercise::ExerciseData& data) override;
    void start_exercise() override;
    /// Builds the next page.
    void startExercise() override;
    /// The check of practice mode.
    void showAnswer() override;
    /// Closes the page that was checked, then builds the next or ends the exercise.
    void showNextQuestion() override;
    /// The forward button of test mode.
    void getResultAndShowNextQuestion();
    void destroy() override;

private:
    struct Item {
        QString id;
        QString question;
        QString answer;
        std::shared_ptr<Sound> sound;
    };

    void getUsefulDatas(const QJsonArray& items);
    void setSkin();
    void showButton(const std::shared_ptr<Node>& button);
    bool hasPage() const { return !_leftCells.empty(); }
    std::shared_ptr<MatchCell> setMatchCell(MatchCell::Side side, int index, int row);
    void removeDisplays();
    void stopStem();

    void clickMatcher(MatchCell& cell);
    std::shared_ptr<Drawer> lineAt(const MatchCell& cell) const;
    /// Takes the place of the lines that the two cells had.
    std::shared_ptr<Drawer> drawLine(MatchCell& left, MatchCell& right, QRgb color = 0x000000);
    void removeLine(const MatchCell& cell);

    void checkAllAnswers();
    void markMistakes();
    void prepareForAnotherChance();
    void timerHandler();
    void getCorrectLine();
    void allCorrectEffect();
    void setMonsterReactionSelf();
    void updateResults();

    std::vector<Item> _items;
    std::shared_ptr<const Symbol> _cellSymbols[2];
    const std::shared_ptr<Container> _optionContainer = std::make_shared<Container>();
    std::shared_ptr<Node> _checkBtn;
    std::shared_ptr<Node> _nextBtn;
    std::shared_ptr<Container> _stemView;
    std::shared_ptr<exercise::PlayStopSoundController> _stem;
    std::shared_ptr<Sound> _lineSound;

    /// Both in item order.
    std::vector<std::shared_ptr<MatchCell>> _leftCells;
    std::vector<std::shared_ptr<MatchCell>> _rightCells;
    std::vector<std::shared_ptr<Drawer>> _lines;
    std::vector<std::shared_ptr<Drawer>> _redLines;
    std::shared_ptr<MatchCell> _startMatcher;
    std::array<exercise::ExerciseRecord, MATCH_NUM> _records;
    int _rightCount = 0;
    int _chances = 1;

    Timer _blink;
    TapGuard _guard{*_view};
    EventListenerManager _listeners;
};

}
