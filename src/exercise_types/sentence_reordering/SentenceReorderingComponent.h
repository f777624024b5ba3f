/*
 * Declares the component that plays a sentence exercise, with the state that spans its questions
 * and the skin parts they share. initialize() has to come first, since it fills the questions and
 * finds the parts; start_exercise() then lets the recordings sound. Each finished question adds a
 * record to the one result object that results() formats and hands out.
 */
#pragma once

#include "exercise/AbstractExerciseComponent.h"
#include "exercise/services/ServiceProviderProxy.h"
#include "exercise_types/common/TapGuard.h"
#include "exercise_types/sentence_reordering/MusicSoundManager.h"
#include "exercise_types/sentence_reordering/SentenceReorderingExercise.h"
#include "exercise_types/sentence_reordering/SentenceReorderingImageController.h"
#include "exercise_types/sentence_reordering/WordsPanel.h"
#include "runtime/assets/AssetPreloader.h"
#include "runtime/display/Clip.h"

namespace oru::exercise_types {

/// Deals the words of one sentence after another, which the student puts in order.
class SentenceReorderingComponent final : public exercise::AbstractExerciseComponent {
public:
    static constexpr int WORD_GAP = 5;
    /// What a child's finger needs, so that "I" and "." are as easy to take as a long word.
    static constexpr int LEAST_TILE_WIDTH = 60;

    explicit SentenceReorderingComponent(std::shared_ptr<Container> page);

    const std::shared_ptr<exercise::IAppServiceProviderProxy>& sp() const { return _sp; }
    void setSp(std::shared_ptr<exercise::IAppServiceProviderProxy> provider) { _sp = std::move(provider); }

    void initialize(const exercise::ExerciseData& data) override;
    void start_exercise() override;
    std::shared_ptr<exercise::ExerciseResult> results() override;
    void setMonsterReaction(bool right);
    void destroy() override;

private:
    enum class Phase { Loading, Arranging, ShowingAnswer };

    // Valid once initialize() has filled the list, which is then not empty, as listOf() throws
    // when there is no item.
    SentenceReorderingExercise& question() { return _questions[_index]; }
    void findParts();
    void resetScreen();
    void prepareQuestion();
    void setupQuestion();
    void setupStem();
    void dealWords();
    void playRecording();
    void stopSounds();

    void readAnswer();
    void check();
    void showAnswer();
    void showRightAnswerClip();
    void watchAnswerClip();
    void finishQuestion();

    std::vector<SentenceReorderingExercise> _questions;
    size_t _index = 0;
    Phase _phase = Phase::Loading;
    bool _hasStarted = false;
    // Checks made on the present question; set back to zero when it is finished.
    int _tryTimes = 0;
    // With one, the first check shows the answer, right or wrong.
    int _maxTries = 1;
    Millis _startTime{};
    const std::shared_ptr<exercise::ExerciseResult> _results = std::make_shared<exercise::ExerciseResult>();

    // Both boxes are taken off the page by findParts() and kept as a measure for the size and
    // place of the two panels.
    std::shared_ptr<Node> _unsortBox;
    std::shared_ptr<Node> _sortBox;
    std::shared_ptr<Clip> _longAnswer;
    std::shared_ptr<Clip> _shortAnswer;
    /// The one of those two that suits the question.
    std::shared_ptr<Clip> _answerClip;
    std::shared_ptr<TextField> _userAnswer;
    std::shared_ptr<Clip> _panelPicture;
    std::shared_ptr<Container> _answerIcons;
    std::shared_ptr<Button> _checkBtn;
    std::shared_ptr<Button> _nextBtn;
    std::shared_ptr<WordsPanel> _wordsPanel;
    std::shared_ptr<TileContainer> _sortedPanel;
    // Empty until a question with a picture stem is set up, then kept for those that follow.
    std::optional<SentenceReorderingImageController> _picture;
    /// Moves while the recording plays; a skin need not have it.
    std::shared_ptr<Clip> _ripple;

    MusicSoundManager _notes;
    std::shared_ptr<Sound> _soundRight;
    std::shared_ptr<Sound> _soundWrong;
    std::shared_ptr<Sound> _recording;
    /// The recording or the answer audio.
    std::shared_ptr<SoundChannel> _voice;
    // Marks the end of the recording, or the moment to start the answer audio.
    Timer _voiceTimer;
    // May be null, in which case setMonsterReaction() does nothing.
    std::shared_ptr<exercise::IAppServiceProviderProxy> _sp;
    const std::shared_ptr<AssetPreloader> _preloader = std::make_shared<AssetPreloader>();
    TapGuard _guard{*view()};
    // Declared last, so it is destroyed before the members above.
    EventListenerManager _listeners;
};

}
