#pragma once

#include "core/vo/UserVo.h"

#include <limits>

namespace oru::core {

/// A child who was tested.
struct StudentVo : Record {
    static constexpr int NO_GRADE = std::numeric_limits<int>::min();

    /// The bounds of the rules, from the configured lists.
    static inline int minAge = 0;
    static inline int maxAge = 0;
    static inline int minGrade = 0;
    static inline int maxGrade = 0;

    static const RecordKind& kind();

    /// In calendar years.
    int age() const { return currentYear() - birthYear; }
    void setAge(int age) { birthYear = currentYear() - age; }
    QString genderStr() const { return isMale ? "男" : "女"; }
    ValidationErrors validate() const;
    QJsonObject getJsonObject() const;
    QString toString() const;

    /// The Chinese name.
    QString cname = "";
    /// Not stored.
    bool isGenderSet = false;
    bool isMale = false;
    int grade = NO_GRADE;
    int birthYear = currentYear();
    QString parentName = "";
    QString phone = "";
    QString email = "";
    /// The teacher who gave the test.
    UserPtr user;

private:
    static int currentYear();
};

using StudentPtr = std::shared_ptr<StudentVo>;

}
