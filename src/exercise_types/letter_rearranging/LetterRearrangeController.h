#pragma once

#include "exercise/ExerciseController.h"
#include "exercise/media/ImageControllerPro.h"
#include "exercise_types/common/TapGuard.h"
#include "exercise_types/letter_rearranging/LetterBoard.h"
#include "exercise_types/sentence_reordering/MusicSoundManager.h"
#include "exercise_types/sentence_reordering/SentenceReorderingExercise.h"
#include "runtime/text/TextField.h"
#include "util/EventListenerManager.h"

namespace oru::exercise_types {

/// Deals the letters of one word after another, which the student puts in order.
class LetterRearrangeController final : public exercise::ExerciseController {
public:
    enum GameType { UNKNOWN, SORT_BY_LETTER, LETTER_TO_WORD, PICTURE_TO_WORD, PROMPT_TO_WORD, LISTEN_TO_WORD };

    using ExerciseController::ExerciseController;

    /// Throws when there is no word. A character that the skins have no tile for fails the exercise at its deal.
    void initialize(const exercise::ExerciseData& data) override;
    void start_exercise() override;
    QJsonValue checkAnswer() override;
    /// Deals the current word, or ends the exercise when all are settled.
    void showNextQuestion() override;
    std::shared_ptr<exercise::ExerciseResult> results() override;
    void destroy() override;

private:
    void setupScreen();
    void showButton(const std::shared_ptr<Node>& button);
    void deal();
    void setupStem(const SentenceReorderingExercise& word);
    void playQuestionAudio();
    void stopQuestionAudio();
    void showPlaying(bool isPlaying);

    void onCheckTap();
    void showFeedback(bool isRight);
    void reveal();

    GameType _gameType = UNKNOWN;
    std::vector<SentenceReorderingExercise> _words;
    /// How many words are settled, and so the index of the current one.
    int _currentCount = 0;
    int _tryedTime = 1;
    int _rightCount = 0;
    bool _isAnswered = false;

    std::shared_ptr<Container> _answerIcons;
    std::shared_ptr<Node> _checkButton;
    std::shared_ptr<Node> _nextButton;
    std::shared_ptr<Clip> _answerClip;
    std::shared_ptr<TextField> _answerText;
    std::shared_ptr<Node> _arrow;
    /// These two are null where the module has none.
    std::shared_ptr<Container> _stem;
    std::shared_ptr<Container> _recording;
    std::optional<exercise::ImageControllerPro> _picture;
    std::shared_ptr<LetterBoard> _board;

    std::optional<MusicSoundManager> _notes;
    std::shared_ptr<Sound> _questionAudio;
    std::shared_ptr<SoundChannel> _questionChannel;
    std::shared_ptr<SoundChannel> _answerChannel;
    Timer _revealTimer;
    TapGuard _guard{*_view};
    EventListenerManager _listeners;
};

}
