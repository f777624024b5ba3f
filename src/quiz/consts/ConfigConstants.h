#pragma once

#include <QString>

namespace oru::quiz {

/// Where the quiz's files lie in the application folder.
struct ConfigConstants {
    static inline const QString EXERCISE_RESOURCE_PATH = "exercise-resources";
    static inline const QString EXERCISE_SKIN_PATH = EXERCISE_RESOURCE_PATH + "/skin";
    static inline const QString EXERCISE_DATA_DIR_PATH = EXERCISE_RESOURCE_PATH + "/exdata";
    static inline const QString RESOURCE_SOUND_DIR_PATH = EXERCISE_RESOURCE_PATH + "/sound";
    static inline const QString CONFIG_FILE = EXERCISE_RESOURCE_PATH + "/quizapp.cfg";
    static inline const QString COURSE_FILE = EXERCISE_DATA_DIR_PATH + "/db.cfg";
};

/// The library that is loaded with every pack.
struct OruSkin {
    static constexpr auto NAME_EXERCISE_BG = "name_bcakground";
    static constexpr auto SKIN_EXERCISE_BG = "background.pak";
};

}
