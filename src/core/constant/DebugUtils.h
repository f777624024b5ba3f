#pragma once

namespace oru::core {

/// Switches for developers; all are off in a release.
struct DebugUtils {
    /// The registration form opens with the stored student of id 1.
    static constexpr bool doesPrefillStudentInfo = false;
    /// The level test ends at once with a fixed result.
    static constexpr bool doesSkipAssessmentExercise = false;
    /// The main body gets a button that asks to quit.
    static constexpr bool doesTestQuitCmd = false;
    /// The main body gets a button that opens the first-use setup.
    static constexpr bool doesTestFirstTimeSetup = false;
};

}
