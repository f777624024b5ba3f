#pragma once

#include "quiz/QuizAppFacade.h"
#include "runtime/mvc/Proxy.h"

#include <QJsonArray>
#include <QJsonObject>

namespace oru::quiz {

/// The course: its levels, lowest first, and the packs of each.
class QuizDatabaseProxy final : public Proxy {
public:
    static constexpr auto NAME = QuizAppFacade::PROXY_QUIZ_DB;

    /// Throws an Error when the course lacks one of its lists or has no level.
    explicit QuizDatabaseProxy(const QJsonValue& course);

    /// Both are empty for a level that does not exist.
    QJsonObject get_unit(int level) const { return _units.at(level).toObject(); }
    QJsonArray get_packs_of_level(int level) const { return get_unit(level).value("packs").toArray(); }

    int level_min() const { return 0; }
    int level_max() const { return int(_units.size()) - 1; }

private:
    QJsonArray _units;
};

}
