/*
 * Takes the levels from the course and checks its lists once, so that later lookups can rely on
 * them.
 */
#include "quiz/proxy/QuizDatabaseProxy.h"

#include "quiz/consts/ConfigConstants.h"

namespace oru::quiz {

QuizDatabaseProxy::QuizDatabaseProxy(const QJsonValue& course)
    : Proxy(NAME), _units(course["course"]["units"].toArray())
{
    const auto require = [](bool holds, const QString& missing) {
        if (!holds)
            throw Error(ConfigConstants::COURSE_FILE + ": there is no list of " + missing);
    };
    // Must come first: without units level_max() is -1 and the loop below checks nothing.
    require(!_units.isEmpty(), "\"units\"");
    require(course["tpls"].isArray(), "\"tpls\"");
    for (int level = level_min(); level <= level_max(); ++level)
        require(get_unit(level).value("packs").isArray(), QString("\"packs\" at level %1").arg(level));
}

}
