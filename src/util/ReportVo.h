#pragma once

#include <QString>

namespace oru::inline util {

/// The result of one completed run. It passes from the quiz to the main core, and so lies below both.
struct ReportVo {
    int startLevel = 0;
    /// The index of the level at which the student is placed.
    int levelResult = 0;
    QString resultLevelName;
    QString resultLevelCode;
    QString message;
    /// Filled in by the quiz's host.
    int studentAge = 0;
};

}
