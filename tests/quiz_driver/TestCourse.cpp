/*
 * Builds the JSON files of a small course and writes them into the test's home. The static
 * functions make questions and exercises as plain objects; `write` numbers these, puts each pack
 * into its own file and lists the packs in the course file. Pictures and sounds are written as
 * soon as they are asked for, and their paths go into the questions.
 */
#include "quiz_driver/TestCourse.h"

#include "quiz/consts/ConfigConstants.h"
#include "runtime/base/Json.h"

namespace oru::test {
namespace {

using quiz::ConfigConstants;

const QString DATA_FOLDER = ConfigConstants::EXERCISE_DATA_DIR_PATH + '/';
const QString DATA_ROOT = "$EXDATAROOT$";

}

void TestCourse::write(const std::vector<Level>& levels, const QStringList& codes)
{
    QJsonArray units;
    int code = 100;
    for (const Level& packs : levels) {
        const int level = int(units.size());
        QJsonArray entries;
        for (const QJsonArray& pack : packs) {
            QJsonArray exercises;
            for (const QJsonValue value : pack) {
                QJsonObject numbered = value.toObject();
                // The count runs on through all packs and levels, so no two exercises share a
                // code; the first gets 101.
                numbered["code"] = ++code;
                exercises.append(numbered);
            }
            const QString file = packFile(level, int(entries.size()));
            _home.write(file, writeJson(QJsonObject{{"data", exercises}}).toUtf8());
            // `entries` has not grown yet, so its size is this pack's index: the first pack of
            // level 2 gets the id 200 and the url "test/pack-2-0.json". Ids stay distinct up to
            // 100 packs a level.
            entries.append(QJsonObject{{"id", level * 100 + entries.size()}, {"url", file.sliced(DATA_FOLDER.size())}});
        }
        // A level beyond the end of `codes` falls back to its "L" code, so a short list is
        // allowed.
        units.append(QJsonObject{{"ename", codes.value(level, QString("L%1").arg(level))},
                                 {"cname", QString("级别%1").arg(level)},
                                 {"packs", entries}});
    }
    const QJsonObject course{{"course", QJsonObject{{"units", units}}}, {"tpls", QJsonArray()}};
    _home.write(ConfigConstants::COURSE_FILE, writeJson(course).toUtf8());
}

void TestCourse::writeLadder(const QStringList& codes)
{
    std::vector<Level> levels(6, Level(1));
    for (size_t level = 0; level < levels.size(); ++level) {
        for (int i = 0; i < 5; ++i)
            levels[level][0].append(choice(QString("Level %1, exercise %2").arg(level).arg(i)));
    }
    write(levels, codes);
}

void TestCourse::setPracticeMode(bool isOn)
{
    // The file is read and written back whole, so that the other settings survive.
    QJsonObject config = parseJson(_home.read(ConfigConstants::CONFIG_FILE)).toObject();
    config["show_answer"] = isOn;
    _home.write(ConfigConstants::CONFIG_FILE, writeJson(config).toUtf8());
}

QString TestCourse::picture(const QString& color)
{
    const QString file = "test/" + color + ".svg";
    const QString svg = R"(<svg width="200" height="200"><circle cx="100" cy="100" r="96" fill="%1"/></svg>)";
    _home.write(DATA_FOLDER + file, svg.arg(color).toUtf8());
    return DATA_ROOT + file;
}

QString TestCourse::sound(const QString& name)
{
    const QString file = "test/" + name + ".mp3";
    // Every name gets the same recording, so tests can tell sounds apart only by their paths.
    _home.write(DATA_FOLDER + file, TestHome::fixture("beep.mp3"));
    return DATA_ROOT + file;
}

QString TestCourse::packFile(int level, int pack)
{
    return DATA_FOLDER + QString("test/pack-%1-%2.json").arg(level).arg(pack);
}

QJsonObject TestCourse::exercise(const QString& showForm, const QString& module, const QJsonArray& questions,
                                 QJsonObject params)
{
    QJsonArray numbered;
    for (const QJsonValue value : questions) {
        QJsonObject item = value.toObject();
        // Ids start at 1 and follow the order given; an id that the question already had is
        // replaced.
        item["id"] = numbered.size() + 1;
        numbered.append(item);
    }
    params["module"] = module;
    return {{"show_form", showForm}, {"params", params}, {"data", numbered}};
}

QJsonObject TestCourse::question(const QJsonObject& stem, const QStringList& options)
{
    QJsonArray components;
    for (const QString& option : options) {
        // The star is cut off before the content is looked at, so it also goes in front of a
        // picture's path: "*yes" becomes the text "yes" with `is_key` true, and a starred path
        // becomes an image that is a key.
        const bool isKey = option.startsWith('*');
        const QString content = option.sliced(isKey ? 1 : 0);
        components.append(QJsonObject{{content.startsWith(DATA_ROOT) ? "image" : "text", content}, {"is_key", isKey}});
    }
    return {{"question", stem}, {"components", components}};
}

QJsonObject TestCourse::choice(const QString& text, const QStringList& options)
{
    return exercise("multi_choice", "EA4_IQ_SGF", {question({{"text", text}}, options)});
}

}
