#pragma once

namespace oru::core {

/// Switches for developers; all are off in a release. The first two are read as the screens run, so that a developer,
/// or a test, can turn them on.
struct DebugUtils {
    /// The registration form opens with the stored student of id 1.
    static inline bool doesPrefillStudentInfo = false;
    /// The level test ends at once with a fixed result: level 4, "E4HGI5", "Level4".
    static inline bool doesSkipAssessmentExercise = false;
    /// The main body gets a button that asks to quit.
    static constexpr bool doesTestQuitCmd = false;
    /// The main body gets a button that opens the first-use setup.
    static constexpr bool doesTestFirstTimeSetup = false;
};

}
