/*
 * Gathers the fixed texts and sizes that exercise players share, grouped in structs that hold no
 * changing state. Many texts do not follow from the names of their constants, so code should use
 * the constant rather than build or retype the text.
 */
#pragma once

#include "runtime/events/Event.h"

namespace oru::exercise {

/// The vocabulary of exercise players: asset names, events and record types.
struct ExerciseConstants {
    static constexpr auto NAME_EXERCISE_BG = "name_bcakground";
    static constexpr auto NAME_HELP_BG = "name_help_bg";
    static constexpr auto NAME_REPORT_PAGE = "name_report_page";
    static constexpr auto NAME_LUCKY_PAGE = "name_lucky_page";
    static constexpr auto NAME_LOGO = "name_logo";
    static constexpr auto NAME_MORVEK_LOGO = "name_morvek_logo";
    static constexpr auto NAME_EXIT_BOARD = "name_exit_board";
    static constexpr auto NAME_EXPLAIN = "name_explain";
    // Unlike the asset names above, this one has no "name_" prefix.
    static constexpr auto NAME_REVIEWPAGE = "ReviewPage";

    static constexpr EventType EVENT_PROGRESS = "event_progress";
    static constexpr EventType EVENT_RESULT = "event_result";
    static constexpr EventType EVENT_REDO = "event_redo";
    // Easily confused with EVENT_EXIT: this one's text is "event_exit", while EVENT_EXIT is
    // "QuitExercise". A listener for one does not hear the other.
    static constexpr EventType EVENT_QUIT = "event_exit";
    static constexpr EventType EVENT_LUCKY = "event_lucky";
    // ExerciseController::showExplainPage dispatches this on its view, bubbling, and only when
    // there is something to explain.
    static constexpr EventType EVENT_EXPLAIN = "event_explain";
    static constexpr EventType EVENT_EXIT = "QuitExercise";
    static constexpr EventType EVENT_RESTART = "RestartExercise";

    // These texts identify the exercise type in ExerciseRecord::type. Some end in "Wrapper" and
    // some do not, and case and underscores vary, as in "multi_choice" and "TypingIP", so a type
    // cannot be derived by a naming rule.
    static constexpr auto APPNAME_CLOZE = "Cloze";
    static constexpr auto APPNAME_IMAGE_REORDERING = "ImageReorderingWrapper";
    static constexpr auto APPNAME_LETTER_REORDERING = "LetterRearrangeWrapper";
    static constexpr auto APPNAME_MATCHING = "MatchingWrapper";
    static constexpr auto APPNAME_MULTIPLE_CHOICE = "multi_choice";
    static constexpr auto APPNAME_PARAGRAPH_REORDERING = "ParagraphReorderingWrapper";
    static constexpr auto APPNAME_SENTENCE_REORDERING = "SentenceReorderingWrapper";
    static constexpr auto APPNAME_TYPING = "Typing";
    static constexpr auto APPNAME_TYPING_IN_PASSAGE = "TypingIP";
    static constexpr auto APPNAME_WORD_REARRANGE = "WordRearrangeWrapper";
    static constexpr auto APPNAME_FLASH_CARD_2 = "FlashCard2Wrapper";
    static constexpr auto APPNAME_FLASH_CARD = "FlashCardWrapper";
    static constexpr auto APPNAME_EXERCISE_VIDEO = "ExerciseVideoPlayer";
    static constexpr auto APPNAME_READ_ALOUD = "read_aloud";
    static constexpr auto APPNAME_READING = "ReadingWrapper";
    static constexpr auto APPNAME_ESSAY = "EssayWrapper";
    static constexpr auto APPNAME_INTERPRETATION_PARAGRAPH = "InterpretationWrapper";
    static constexpr auto APPNAME_INTERPRETATION_READING = "InterpretationReadingWrapper";
    // The text is "OralInterpretationWrapper", with no mention of sentence or paragraph. The two
    // constants above it have similar texts, so compare whole strings and not a part such as
    // "InterpretationWrapper", which this one contains too.
    static constexpr auto APPNAME_INTERPRETATION_SENTENCE_PARAGRAPH = "OralInterpretationWrapper";
    static constexpr auto APPNAME_PIC_MATCHING = "PicMatchingWrapper";
};

/// The modes of exercise players and the moods of the companion.
struct AllInOneConstants {
    // Separators differ between the modes: "error bank" has a space, "teacher_center" an
    // underscore. TYPE_DAILY_LEARNING stands for "exercise_training".
    static constexpr auto TYPE_NORMAL = "default";
    static constexpr auto TYPE_ERROR_BANK = "error bank";
    static constexpr auto TYPE_DAILY_CHALLENGE = "daily challenge";
    static constexpr auto TYPE_DAILY_LEARNING = "exercise_training";
    static constexpr auto TYPE_TEACHER_CENTER = "teacher_center";
    static constexpr auto TYPE_SHOW_DEMO = "show demo";

    static constexpr auto MASTER_HAPPY = "HAPPY";
    // The text is "IDLE", not a form of the constant's name.
    static constexpr auto MASTER_NAMAL = "IDLE";
    static constexpr auto MASTER_SAD = "SAD";
};

/// The keys under which the quiz registers its shared assets.
struct ExerciseResources {
    // The three keys share one long prefix and differ only in their endings. CLICK_SOUND ends in
    // "pagesound", not "clicksound".
    static constexpr auto TOUCH_SOUND = "com.vexa.learnings.exercise.common.ExerciseResourceTypetouchsound";
    static constexpr auto CLICK_SOUND = "com.vexa.learnings.exercise.common.ExerciseResourceTypepagesound";
    static constexpr auto APP_SKIN = "com.vexa.learnings.exercise.common.ExerciseResourceTypeappskin";
};

/// What the exercises are built for.
struct GlobalConfig {
    /// Chooses the row of each type's layout table.
    static constexpr std::string_view TARGET_PLATFORM = "pad";
    static constexpr bool securityUseAllowDomain = false;
    // Settled at compile time: "pad" gives "1024x768", and any other platform gives "960x560". The
    // comparison is by content because TARGET_PLATFORM is a string_view; two plain character
    // pointers would be compared by address.
    static constexpr auto skinResolution = TARGET_PLATFORM == "pad" ? "1024x768" : "960x560";
    static constexpr bool loaderAllowCodeImport = true;
};

/// The window through which a course picture is shown.
struct ResourceImgSize {
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 200;
};

}
