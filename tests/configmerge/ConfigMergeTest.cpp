/*
 * Checks what comes out when a school's config text is laid over a shipped one. Objects are merged
 * key by key, while lists and single values are replaced whole. The accepted cases compare the
 * merge with the shipped object after one change made by with(); the refused ones look for a part
 * of the error's message. The last test reads the config files through TestHome instead, and
 * compares them with the sources.
 */
#include "configmerge/ConfigMerge.h"

#include "runtime/assets/AssetFile.h"
#include "runtime/base/Json.h"
#include "support/TestHome.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace oru::test {
namespace {

using configmerge::layOver;

// The shape of oru-config.txt and oru-result-config.txt, cut short.
const QByteArray shipped = R"({
    "mode": "desktop-production",
    "env": {
        "desktop-production": {"emailResultURL": "https://a.example/send", "loadingTime": "1",
                               "skin": {"width": 1024, "height": 768}},
        "desktop-beta": {"emailResultURL": "https://beta.example/send", "loadingTime": "1"}
    },
    "gradeList": [{"label": "小学五年级", "data": 5}, {"label": "小学六年级", "data": 6}],
    "assessmentResultDescription": {"ASDCE1": {"5": "Good!", "6": "Well done!"}}
})";

/// The object with the value at a path such as "env/desktop-production/skin/width".
QJsonObject with(QJsonObject object, const QString& path, const QJsonValue& value)
{
    // Takes the first key off the path and calls itself with the rest, until the key is the whole
    // path. For "env/desktop-beta/loadingTime" it goes down two objects and sets the value in the
    // third. A key that is missing on the way becomes a new object. The object is a copy, so the
    // caller's stays as it was.
    const QString key = path.section('/', 0, 0);
    object[key] = key == path ? value : with(object[key].toObject(), path.section('/', 1), value);
    return object;
}

// Both texts go in with their names, because the complaints quote them.
QJsonObject merged(const QByteArray& school)
{
    return layOver({"assets/config/oru-config.txt", shipped}, {"school/oru-config.txt", school});
}

TEST(ConfigMerge, KeepsEveryShippedKeyThatTheSchoolLeavesAlone)
{
    // Each school text sets a single value, and the path says where that value must turn up. As
    // whole objects are compared, a shipped key that got lost would fail the case as well.
    const struct {
        const char* rule;
        QByteArray school;
        QString path;
        QJsonValue value;
    } cases[] = {
        {"a text", R"({"mode": "desktop-beta"})", "mode", "desktop-beta"},
        {"an entry of env, key by key", R"({"env": {"desktop-production": {"emailResultURL": "https://s.cn/r"}}})",
         "env/desktop-production/emailResultURL", "https://s.cn/r"},
        {"an object within an entry", R"({"env": {"desktop-production": {"skin": {"width": 800}}}})",
         "env/desktop-production/skin/width", 800},
        {"a list, replaced whole", R"({"gradeList": [{"label": "初中一年级", "data": 7}]})", "gradeList",
         parseJson(R"([{"label": "初中一年级", "data": 7}])")},
        {"a new age of a table keyed by numbers", R"({"assessmentResultDescription": {"ASDCE1": {"14": "Try!"}}})",
         "assessmentResultDescription/ASDCE1/14", "Try!"},
    };
    for (const auto& [rule, school, path, value] : cases)
        EXPECT_EQ(merged(school), with(parseJson(shipped).toObject(), path, value)) << rule;
    // A byte order mark before the object and a Windows line end after it are accepted, and an
    // empty object changes nothing.
    EXPECT_EQ(merged("\xEF\xBB\xBF{}\r\n"), parseJson(shipped).toObject()) << "saved on Windows";
}

TEST(ConfigMerge, RefusesASchoolFileThatCouldNotMeanWhatItSays)
{
    const struct {
        QByteArray school;
        QString complaint;
    } cases[] = {
        {R"({"Mode": "desktop-beta"})", "school/oru-config.txt: \"Mode\" is not a key of assets/config/oru-config.txt, "
                                        "which has there: assessmentResultDescription, env, gradeList, mode"},
        {R"({"env": {"desktop-production": {"emailResultUrl": "https://s.cn/r"}}})",
         "school/oru-config.txt: \"env/desktop-production/emailResultUrl\" is not a key of "
         "assets/config/oru-config.txt, which has there: emailResultURL, loadingTime, skin"},
        // A misspelt entry would be left unused while "mode" picks the shipped one.
        {R"({"env": {"desktop-prodution": {"loadingTime": "2"}}})",
         "school/oru-config.txt: \"env/desktop-prodution\" is not a key"},
        {R"({"assessmentResultDescription": {"ASDCE7": {"5": "Good!"}}})",
         "\"assessmentResultDescription/ASDCE7\" is not a key"},
        {R"({"env": {"desktop-production": {"loadingTime": 2}}})",
         "school/oru-config.txt: \"env/desktop-production/loadingTime\" is a number, but a text in "
         "assets/config/oru-config.txt"},
        {R"({"gradeList": {"label": "初中一年级", "data": 7}})",
         "school/oru-config.txt: \"gradeList\" is an object, but a list in"},
        {R"({"env": {"desktop-production": "https://s.cn"}})", "\"env/desktop-production\" is a text, but an object"},
        {R"({"mode": null})", "\"mode\" is null, but a text"},
        {R"({"assessmentResultDescription": {"ASDCE1": {"14": 3}}})",
         "\"assessmentResultDescription/ASDCE1/14\" is a number, but a text"},
        {"{\n    \"mode\": \"desktop-beta\"\n    \"device\": \"desktop\"\n}",
         "school/oru-config.txt:3: not JSON: unterminated object"},
        {"<<<<<<< Updated upstream\n{}", "school/oru-config.txt:1: not JSON"},
        {"", "school/oru-config.txt:1: not JSON"},
        {R"(["mode"])", "school/oru-config.txt: the file must hold one object"},
    };
    // The school's text is printed with a failure, since several complaints look alike.
    for (const auto& refused : cases)
        EXPECT_THAT([&] { merged(refused.school); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(refused.complaint.toStdString())))
            << refused.school.toStdString();
}

// The tests must pass whatever a school sets, so the test build lays nothing over its config files.
TEST(ConfigMerge, TheTestsReadTheShippedConfigFiles)
{
    const QString sources = ORU_SOURCE_DIR "/assets/config";
    const TestHome home;
    QDirIterator files(sources, QDir::Files, QDirIterator::Subdirectories);
    int compared = 0;
    while (files.hasNext()) {
        // The path relative to the config folder names the same file in the test home and in the
        // sources.
        const QString name = QDir(sources).relativeFilePath(files.next());
        EXPECT_EQ(home.read(name), readFile(sources + '/' + name)) << name.toStdString();
        ++compared;
    }
    // Without this, an empty folder would pass with nothing compared.
    EXPECT_GE(compared, 4);
}

}
}
