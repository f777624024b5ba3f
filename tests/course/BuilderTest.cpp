#include "coursepack/CourseIndex.h"
#include "coursepack/Files.h"
#include "coursepack/PackBuilder.h"
#include "coursepack/Speech.h"
#include "runtime/base/Json.h"
#include "runtime/display/Artwork.h"
#include "support/TestApp.h"

#include <QJsonArray>

namespace oru::test {
namespace {

using namespace coursepack;
using testing::HasSubstr;
using testing::Le;

class CourseBuilder : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& text) const
    {
        writeFile(work.filePath(name), text);
        return work.filePath(name);
    }

    /// Gives the exercises of the pack file.
    QJsonArray build(const QByteArray& source) const
    {
        const QString skins = TestHome::buildFolder() + "/app/exercise-resources/skin";
        PackBuilder(write("one.pack", source), data(), skins, ORU_PICTURE_LIBRARY).build();
        return parseJson(readFile(data() + "one/pack.json"))["data"].toArray();
    }

    QString data() const { return work.filePath("exdata/"); }
    QString fileOf(const QJsonValue& path) const { return path.toString().replace("$EXDATAROOT$", data()); }

    const QTemporaryDir work;
};

TEST_F(CourseBuilder, WritesWhatEachTypeReads)
{
    const QJsonArray pack = build("\xEF\xBB\xBF# Saved on Windows\r\n"
                                  "7 EA4_IQ_SGF\r\n  Tom & Amy\r\n  ___ here.\r\n  = is | *are | am | be\r\n"
                                  "8 SR_TEXT\n  Q & A = We are  here.\n"
                                  "9 MAT_IQP_VP\n  cats = {2 cat2}\n  dog = {dog2}\n");

    EXPECT_EQ(pack[0], parseJson(R"({"code": 7, "show_form": "multi_choice",
        "params": {"module": "EA4_IQ_SGF", "Shuffle": false, "OptionShuffle": true},
        "data": [{"id": 1, "question": {"text": "Tom &amp; Amy<br>___ here."}, "components": [
            {"id": 1, "text": "is", "is_key": false}, {"id": 2, "text": "are", "is_key": true},
            {"id": 3, "text": "am", "is_key": false}, {"id": 4, "text": "be", "is_key": false}]}]})"));
    EXPECT_EQ(
        pack[1]["data"],
        parseJson(R"([{"id": 1, "question": {"text": "Q & A"}, "components": [{"id": 1, "text": "We|are|here."}]}])"));
    EXPECT_EQ(pack[2]["data"], parseJson(R"([
        {"id": 1, "question": {"text": "cats"}, "components": [{"id": 1, "image": "$EXDATAROOT$one/2-cat2.svg"}]},
        {"id": 2, "question": {"text": "dog"}, "components": [{"id": 1, "image": "$EXDATAROOT$one/dog2.svg"}]}])"));
    EXPECT_EQ(Artwork::decode(readFile(data() + "one/2-cat2.svg"))->bounds(), QRectF(0, 0, 200, 200));
}

TEST_F(CourseBuilder, TakesTheCoursesOwnPictureWhateverTheCaseOfItsExtension)
{
    QDir(work.path()).mkdir("pictures");
    write("pictures/Kite.SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                               "<rect width=\"10\" height=\"10\" fill=\"#123456\"/></svg>");
    const QJsonArray pack = build("9 MAT_IQP_VP\n  kite = {Kite}\n  dog = {dog2}\n");
    EXPECT_THAT(readFile(fileOf(pack[0]["data"][0]["components"][0]["image"])).toStdString(), HasSubstr("#123456"));
}

TEST_F(CourseBuilder, RefusesAMistakeAndNamesItsPlace)
{
    const struct {
        QByteArray exercise;
        const char* complaint;
    } cases[] = {
        {"NO_SUCH\n a = b", "no module \"NO_SUCH\""},
        {"next\n a = b", "no module \"next\""},
        {"LR_IP_VS\n {jabberwock} = cat", "no picture \"jabberwock\""},
        {"LR_IP_VS\n {cat2 near table} = cat", "no picture \"cat2 near table\""},
        {"LR_IP_VS\n {cat2 = cat", "stray \"{\""},
        {"LR_IP_VS\n {cat2} = café", "no tile for \"é\""},
        {"LR_IP_VS\n {cat2} = cat | act", "only multiple choice"},
        {"LR_IA_VS\n <猫> = cat", "can be spoken"},
        {"EA4_IQ_SGF\n q = a | b | c | d", "no option is marked"},
        {"EA4_IQ_SGF\n q = *a | b | *c | d", "several options"},
        {"EA4_IQ_SGF\n q = a | b | c | d | *e", "needs 4 options"},
        {"EA4_IQ_SGF\n q = *a | b | a | d", "\"a\" is there twice"},
        {"EA4_IQ_SGF\n q = *a | b | | d", "is empty"},
        {"EA4_IQ_SGF\n q = *a | b | c | d\n and then?", "needs \"=\""},
        {"EA4_IQ_SGF\n3 LR_I_VS\n = cat", "needs \"=\""},
        {"MAT_TEXT\n a = 1\n b = 2\n c = 3", "multiple of 4"},
        {"MAT_TEXT\n a = 1\n b = 2\n c = 3\n d = 1", "\"1\" is there twice"},
        {"SR_TEXT\n q = Hello", "two words"},
    };
    for (const auto& [exercise, complaint] : cases) {
        const QByteArray pack = "1 LR_I_VS\n = dog\n\n2 " + exercise;
        EXPECT_THAT([&] { build(pack); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("one.pack:4: exercise 2: "), HasSubstr(complaint))));
    }
    EXPECT_FALSE(QFile::exists(data() + "one/pack.json"));
}

TEST_F(CourseBuilder, RefusesAListThatWouldMixUpResults)
{
    write("one.pack", "1 LR_I_VS\n = dog\n");
    write("two.pack", "2 LR_I_VS\n = pig\n");
    write("again.pack", "3 LR_I_VS\n = cow\n1 LR_I_VS\n = hen\n");
    const std::pair<QByteArray, const char*> cases[] = {
        {"A Low = one\nB High = again", "again.pack:3: exercise 1: the code is already used"},
        {"A Low = one\nA High = two", "course.txt:2: another level has the code A"},
        {"A Low = one | three", "three.pack"},
        {"A = one", "course.txt:1: a level is written as"},
    };
    for (const auto& [list, complaint] : cases) {
        const QString file = write("course.txt", list);
        EXPECT_THAT([&] { indexCourse(file); }, testing::ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

TEST_F(CourseBuilder, SpeaksOnlyWhatChangedAndRemovesWhatIsNoLongerUsed)
{
    const auto speech = [&](const QJsonArray& pack, int i) { return fileOf(pack[i]["data"][0]["question"]["sound"]); };
    const QJsonArray before = build("1 LR_IA_VS\n <cat> = cat\n2 LR_IA_VS\n <dog> = dog");
    const QByteArray madeEarlier = readFile(speech(before, 1));
    writeFile(speech(before, 0), madeEarlier);

    const QJsonArray after = build("1 LR_IA_VS\n <cat> = cat\n2 LR_IA_VS\n <pig> = pig");
    EXPECT_EQ(readFile(speech(after, 0)), madeEarlier);
    EXPECT_TRUE(QFile::exists(speech(after, 1)));
    EXPECT_FALSE(QFile::exists(speech(before, 1)));
}

TEST_F(CourseBuilder, SpeaksAtALearnersPaceAndRefusesARecordingTooFastOrPadded)
{
    const QByteArray source = "1 LR_IA_VS\n <cat> = cat\n2 SR_LISTEN\n <We are in the park.> = We are in the park.";
    const QJsonArray pack = build(source);
    const QString word = fileOf(pack[0]["data"][0]["question"]["sound"]);
    const QString sentence = fileOf(pack[1]["data"][0]["question"]["sound"]);
    const Pcm cat = Pcm::decode(readFile(word));
    const Pcm park = Pcm::decode(readFile(sentence));
    for (const Pcm& spoken : {cat, park}) {
        EXPECT_THAT(voicingOf(spoken).start, Le(MOST_SILENCE));
        EXPECT_THAT(voicingOf(spoken).silenceAfter(), Le(MOST_SILENCE));
    }
    const double pace = wordsPerMinute("We are in the park.", voicingOf(park));
    EXPECT_TRUE(pace >= SLOWEST && pace <= FASTEST) << pace;

    // Every other 20 ms left out is the same voice at twice the pace.
    const qsizetype chunk = qsizetype(park.sampleRate) / 50 * Pcm::FRAME_BYTES;
    QByteArray hurried;
    for (qsizetype at = 0; at < park.samples.size(); at += 2 * chunk)
        hurried += park.samples.mid(at, chunk);
    const QByteArray halfASecond(qsizetype(cat.sampleRate) / 2 * Pcm::FRAME_BYTES, 0);
    const struct {
        QString file;
        QByteArray samples;
        const char* complaint;
    } cases[] = {
        {sentence, hurried, "spoken at 2"},
        {word, halfASecond + cat.samples, "0.65 s of silence before the voice"},
        {sentence, park.samples + halfASecond, "s of silence after the voice"},
    };
    for (const auto& [file, samples, complaint] : cases) {
        const QByteArray made = readFile(file);
        writeFile(file, encode({cat.sampleRate, samples}));
        EXPECT_THAT([&] { build(source); },
                    testing::ThrowsMessage<Error>(AllOf(
                        HasSubstr("one/" + QFileInfo(file).fileName().toStdString() + ": "), HasSubstr(complaint))));
        writeFile(file, made);
    }
    EXPECT_NO_THROW(build(source));
}

}
}
