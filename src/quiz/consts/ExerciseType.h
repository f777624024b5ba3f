/*
 * Holds the names that tie an exercise in a pack to its skin and its class; AppCfgProxy pairs them
 * in one table.
 */
#pragma once

namespace oru::quiz {

/// The "show_form" and the skin file of each kind of exercise.
struct ExerciseType {
    // Compared exactly, case included, with the pack's "show_form", which also serves as the name
    // of the exercise's mediator.
    static constexpr auto APPNAME_MULTIPLE_CHOICE = "multi_choice";
    static constexpr auto APPNAME_MATCHING = "MatchingWrapper";
    static constexpr auto APPNAME_PIC_MATCHING = "PicMatchingWrapper";
    static constexpr auto APPNAME_SENTENCE_REORDERING = "SentenceReorderingWrapper";
    static constexpr auto APPNAME_LETTER_REORDERING = "LetterRearrangeWrapper";

    // Bare file names: getExericseSkinPath() turns "matching_app.pak" into
    // "exercise-resources/skin/matching_app.pak".
    static constexpr auto SKIN_NAME_MULTIPLE_CHOICE = "multi_choice.pak";
    static constexpr auto SKIN_NAME_MATCHING = "matching_app.pak";
    static constexpr auto SKIN_NAME_PIC_MATCHING = "PicMatching.pak";
    static constexpr auto SKIN_NAME_SENTENCE_REORDERING = "Sentence_reordering_app.pak";
    static constexpr auto SKIN_NAME_LETTER_REORDERING = "Letter_reordering.pak";
};

}
