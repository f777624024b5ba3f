#pragma once

#include "core/vo/StudentVo.h"

#include <QDateTime>

namespace oru::core {

/// One placement result: the report.
struct TestResultVo : Record {
    /// The levels at which the two start groups begin, from the result configuration.
    static inline int START_LEVEL_LOW = 0;
    static inline int START_LEVEL_HIGH = 0;

    static const RecordKind& kind();
    static QString todayStr();

    bool isSaved() const { return id > 0; }
    /// Both are null without a teacher. The second says when the report came from another teacher.
    QString userName() const { return user ? user->name : QString(); }
    QString userNameForDisplay() const;
    QString startLevelStr() const;
    QString createdAtStr() const;
    /// Both follow the display mode that is set now, not the one stored with the result.
    QString suggestedLevelDescription() const;
    QString suggestedLevelShortDescription() const;
    /// The stored fields and the display texts.
    QJsonObject getJsonObject() const;
    QString toString() const;

    QString resultDesc;
    bool emailed = false;
    int levelResult = 0;
    int startLevel = 0;
    int resultDisplayMode = 0;
    int reportTransferTimes = 0;
    /// A copy of the student's name, for the search.
    QString studentCName;
    bool uploaded = false;
    QString resultLevelName;
    QString resultLevelCode;
    StudentPtr student;
    /// The teacher who owns the report.
    UserPtr user;
    int user_id_fk = 0;
    QDateTime createdAt;
};

using TestResultPtr = std::shared_ptr<TestResultVo>;
using TestResults = std::vector<TestResultPtr>;

}
