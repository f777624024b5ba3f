/*
 * Builds small courses from pack texts in a temporary folder and checks the exercises, pictures
 * and speech that come out, or the place and wording of the complaint. CourseBuilder does the
 * round trip: it writes a source, runs PackBuilder on it, reads the JSON back and turns the paths
 * in it into real files. The builds of one test share a folder and the pack name one, so a later
 * build meets the files of an earlier one, and the tests of speech and recordings depend on that.
 * CourseShape adds a course of six packs that passes checkCourse; each case spoils it in one way
 * and then restores it.
 */
#include "coursepack/Checks.h"
#include "coursepack/CourseIndex.h"
#include "coursepack/Files.h"
#include "coursepack/PackBuilder.h"
#include "coursepack/Recordings.h"
#include "coursepack/Speech.h"
#include "runtime/base/Json.h"
#include "runtime/display/Artwork.h"
#include "support/TestApp.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>

#include <span>

namespace oru::test {
namespace {

using namespace coursepack;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

// googletest makes a new fixture for each test, so each test has a folder of its own, which
// QTemporaryDir removes with the fixture.
class CourseBuilder : public testing::Test {
protected:
    // Writing under the same name again replaces the file, which is how a test changes its source
    // between two builds. The full path is returned so that the call can stand where a file is
    // asked for.
    QString write(const QString& name, const QByteArray& text) const
    {
        writeFile(work.filePath(name), text);
        return work.filePath(name);
    }

    /// Gives the exercises of the pack file.
    QJsonArray build(const QByteArray& source) const
    {
        // Skins are read from the build folder and pictures from the library, so the picture names
        // used in the sources, such as cat2, have to exist there unless the course brings its own.
        const QString skins = TestHome::buildFolder() + "/app/exercise-resources/skin";
        // The output folder is named after the source file: one.pack goes to exdata/one. An Error
        // thrown here leaves before the JSON is read, so a refused source cannot return the
        // exercises of an earlier build.
        PackBuilder(write("one.pack", source), data(), skins, ORU_PICTURE_LIBRARY).build();
        return parseJson(readFile(data() + "one/pack.json"))["data"].toArray();
    }

    QString data() const { return work.filePath("exdata/"); }
    // Paths in a pack begin with a placeholder for the data folder: $EXDATAROOT$one/dog2.svg
    // becomes exdata/one/dog2.svg in the test's folder.
    QString fileOf(const QJsonValue& path) const { return path.toString().replace("$EXDATAROOT$", data()); }

    const QTemporaryDir work;
};

TEST_F(CourseBuilder, WritesWhatEachTypeReads)
{
    // The text begins with a byte order mark and has Windows line ends in its first part and plain
    // ones in the rest. None of this may show up in the exercises.
    const QJsonArray pack = build("\xEF\xBB\xBF# Saved on Windows\r\n"
                                  "7 EA4_IQ_SGF\r\n  Tom & Amy\r\n  ___ here.\r\n  = is | *are | am | be\r\n"
                                  "8 SR_TEXT\n  Q & A = We are  here.\n"
                                  "9 MAT_IQP_VP\n  cats = {2 cat2}\n  dog = {dog2}\n");

    // The text of this question is written as HTML: its two lines are joined by a break tag and
    // the ampersand is escaped. The star only sets is_key and is not part of the option.
    EXPECT_EQ(pack[0], parseJson(R"({"code": 7, "show_form": "multi_choice",
        "params": {"module": "EA4_IQ_SGF", "Shuffle": false, "OptionShuffle": true},
        "data": [{"id": 1, "question": {"text": "Tom &amp; Amy<br>___ here."}, "components": [
            {"id": 1, "text": "is", "is_key": false}, {"id": 2, "text": "are", "is_key": true},
            {"id": 3, "text": "am", "is_key": false}, {"id": 4, "text": "be", "is_key": false}]}]})"));
    // In this type the ampersand stays as typed. The two spaces before the last word make no empty
    // tile: the sentence gives three.
    EXPECT_EQ(
        pack[1]["data"],
        parseJson(R"([{"id": 1, "question": {"text": "Q & A"}, "components": [{"id": 1, "text": "We|are|here."}]}])"));
    // A count before the name becomes part of the file name, so {2 cat2} gives 2-cat2.svg, while a
    // picture without a count keeps its own name.
    EXPECT_EQ(pack[2]["data"], parseJson(R"([
        {"id": 1, "question": {"text": "cats"}, "components": [{"id": 1, "image": "$EXDATAROOT$one/2-cat2.svg"}]},
        {"id": 2, "question": {"text": "dog"}, "components": [{"id": 1, "image": "$EXDATAROOT$one/dog2.svg"}]}])"));
    EXPECT_EQ(Artwork::decode(readFile(data() + "one/2-cat2.svg"))->bounds(), QRectF(0, 0, 200, 200));
}

TEST_F(CourseBuilder, TakesTheCoursesOwnPictureWhateverTheCaseOfItsExtension)
{
    QDir(work.path()).mkdir("pictures");
    // The fill colour serves as a mark: finding it in the built file shows that the picture came
    // from this folder.
    write("pictures/Kite.SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                               "<rect width=\"10\" height=\"10\" fill=\"#123456\"/></svg>");
    const QJsonArray pack = build("9 MAT_IQP_VP\n  kite = {Kite}\n  dog = {dog2}\n");
    EXPECT_THAT(readFile(fileOf(pack[0]["data"][0]["components"][0]["image"])).toStdString(), HasSubstr("#123456"));
}

TEST_F(CourseBuilder, RefusesAMistakeAndNamesItsLine)
{
    // Exercise 2 begins on line 4.
    const struct {
        QByteArray exercise;
        int line;
        const char* complaint;
    } cases[] = {
        {"NO_SUCH\n a = b", 4, "no module \"NO_SUCH\""},
        {"next\n a = b", 4, "no module \"next\""},
        {"LR_IP_VS\n {jabberwock} = cat", 5, "no picture \"jabberwock\""},
        {"LR_IP_VS\n {cat2 near table} = cat", 5, "no picture \"cat2 near table\""},
        {"LR_IP_VS\n {cat2 = cat", 5, "stray \"{\""},
        {"LR_IP_VS\n {cat2} = café", 5, "no tile for \"é\""},
        {"LR_IP_VS\n {cat2} = cat | act", 5, "only multiple choice"},
        {"LR_IA_VS\n <猫> = cat", 5, "can be spoken"},
        {"EA4_IQ_SGF\n q = a | b | c | d", 5, "no option is marked"},
        {"EA4_IQ_SGF\n q = *a | b | *c | d", 5, "several options"},
        {"EA4_IQ_SGF\n q = a | b | c | d | *e", 5, "needs 4 options"},
        {"EA4_IQ_SGF\n q = *a | b | a | d", 5, "\"a\" is there twice"},
        {"EA4_IQ_SGF\n q = *a | b | | d", 5, "is empty"},
        {"EA4_IQ_SGF\n q = *a | b | c | d\n and then?", 6, "needs \"=\""},
        {"EA4_IQ_SGF\n3 LR_I_VS\n = cat", 4, "needs \"=\""},
        {"MAT_TEXT\n a = 1\n b = 2\n c = 3", 7, "multiple of 4"},
        {"MAT_TEXT\n a = 1\n b = 2\n c = 3\n d = 1", 8, "\"1\" is there twice"},
        {"MAT_TEXT\n a = 1\n b = 2\n a = 3\n d = 4", 7, "\"a\" is there twice"},
        {"MAT_IQP_VP\n a = {cat2}\n b = {dog2}\n c = {pig2}\n d = {cow}\n e = {hen}", 9, "only 4 pairs"},
        {"SR_TEXT\n q = Hello", 5, "two words"},
        // A question of several lines, with a comment and a blank line among them.
        {"EA4_IQ_SGF\n Tom\n # says\n\n {jabberwock} ___. = *a | b | c | d", 8, "no picture \"jabberwock\""},
        {"EA4_IQ_SGF\n Tom and\n Amy } here\n = *a | b | c | d", 6, "stray \"}\""},
        {"EA4_IQ_SGF\n Tom\n Amy\n = *a | b | c | a", 7, "\"a\" is there twice"},
    };
    for (const auto& [exercise, line, complaint] : cases) {
        const QByteArray pack = "1 LR_I_VS\n = dog\n\n2 " + exercise;
        const std::string place = QString("one.pack:%1: exercise 2: ").arg(line).toStdString();
        EXPECT_THAT([&] { build(pack); }, testing::ThrowsMessage<Error>(AllOf(HasSubstr(place), HasSubstr(complaint))))
            << exercise.toStdString();
    }
    // The first exercise was correct in each case, yet none of it was written: a refused pack
    // leaves no pack.json behind.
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
    // Each list replaces course.txt while the packs stay as they are, so the complaint comes from
    // the list or from what it brings together. three.pack was not written, and its name is what
    // the complaint must contain.
    for (const auto& [list, complaint] : cases) {
        const QString file = write("course.txt", list);
        EXPECT_THAT([&] { readCourse(file); }, testing::ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

TEST_F(CourseBuilder, SpeaksOnlyWhatChangedAndRemovesWhatIsNoLongerUsed)
{
    // Gives the path of the speech of exercise i, counted from 0.
    const auto speech = [&](const QJsonArray& pack, int i) { return fileOf(pack[i]["data"][0]["question"]["sound"]); };
    const QJsonArray before = build("1 LR_IA_VS\n <cat> = cat\n2 LR_IA_VS\n <dog> = dog");
    const QByteArray madeEarlier = readFile(speech(before, 1));
    // Puts the speech for dog in the file for cat as a mark. If the next build spoke cat again,
    // the file would no longer hold these bytes.
    writeFile(speech(before, 0), madeEarlier);

    const QJsonArray after = build("1 LR_IA_VS\n <cat> = cat\n2 LR_IA_VS\n <pig> = pig");
    EXPECT_EQ(readFile(speech(after, 0)), madeEarlier);
    EXPECT_TRUE(QFile::exists(speech(after, 1)));
    // No exercise says dog any more, so its file has to go.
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
        EXPECT_THAT(voicingOf(spoken).silenceAfter(), testing::AllOf(Ge(LEAST_SILENCE_AFTER), Le(MOST_SILENCE)));
    }
    // The pace is measured on the sentence only; the single word is checked just for its silences.
    const double pace = wordsPerMinute("We are in the park.", voicingOf(park));
    EXPECT_TRUE(pace >= SLOWEST && pace <= FASTEST) << pace;

    // Every other 20 ms of the voice left out is the same voice at twice the pace, with the same silence after it.
    const qsizetype chunk = qsizetype(park.sampleRate) / 50 * Pcm::FRAME_BYTES;
    // The seconds are first cut to a whole number of frames and then turned into bytes, so the cut
    // never falls inside a frame.
    const qsizetype voiceEnd = qsizetype(voicingOf(park).end * park.sampleRate) * Pcm::FRAME_BYTES;
    QByteArray hurried;
    // Moves on by two chunks but copies one. The last piece ends at voiceEnd, so the silence added
    // afterwards is not partly taken twice.
    for (qsizetype at = 0; at < voiceEnd; at += 2 * chunk)
        hurried += park.samples.mid(at, std::min(chunk, voiceEnd - at));
    hurried += park.samples.sliced(voiceEnd);
    // Zero bytes are silent samples, and half the sample rate in frames lasts half a second. Put
    // before the word, which has 0.15 s of silence already, it gives the 0.65 s of the complaint.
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
        // The changed sound takes the place of the made file. Speech is kept while its words stay
        // the same, so the build meets this file and has to measure it instead of making a new
        // one.
        writeFile(file, encode({cat.sampleRate, samples}));
        EXPECT_THAT([&] { build(source); },
                    testing::ThrowsMessage<Error>(AllOf(
                        HasSubstr("one/" + QFileInfo(file).fileName().toStdString() + ": "), HasSubstr(complaint))));
        // Puts the good speech back so that the next case has only its own fault, and so that the
        // last build can pass.
        writeFile(file, made);
    }
    EXPECT_NO_THROW(build(source));
}

TEST_F(CourseBuilder, SpeaksASchoolsRecordingInPlaceOfItsOwnAndNeverRemovesIt)
{
    // A digest keeps a failure short.
    const auto sound = [&](const QJsonArray& pack) {
        const QByteArray file = readFile(fileOf(pack[0]["data"][0]["question"]["sound"]));
        return QCryptographicHash::hash(file, QCryptographicHash::Md5).toHex().toStdString();
    };
    // Another sentence's speech stands for a school's recording: it has the pace and differs from what is made.
    const QJsonArray atThePark = build("1 SR_LISTEN\n <We are at the park.> = We are at the park.");
    const QByteArray recording = readFile(fileOf(atThePark[0]["data"][0]["question"]["sound"]));
    const std::string recorded = sound(atThePark);
    const QByteArray park = "1 SR_LISTEN\n <We are in the park.> = We are in the park.";
    const std::string made = sound(build(park));
    // Were the two sounds equal, the checks below could not tell whether the recording or the made
    // speech was used.
    ASSERT_NE(made, recorded);
    QDir(work.path()).mkdir("recordings");
    // Differs from the sentence in capitals and in the mark at its end. The recording is still
    // used, so neither counts when the words are compared.
    const QString file = write("recordings/we ARE in the park!.mp3", recording);
    EXPECT_EQ(sound(build(park)), recorded);

    // Reworded, it is no longer said: the build makes the new words, keeps the file and names it.
    EXPECT_NE(sound(build("1 SR_LISTEN\n <We are in the zoo.> = We are in the zoo.")), recorded);
    // requireSaid looks at a whole course, so a list is needed now. one.pack speaks of the zoo at
    // this point, which leaves the recording without an exercise.
    write("course.txt", "A Low = one\n");
    EXPECT_THAT([&] { Recordings(work.filePath("recordings")).requireSaid(readCourse(work.filePath("course.txt"))); },
                testing::ThrowsMessage<Error>(
                    AllOf(HasSubstr(file.toStdString() + ": "), HasSubstr("no exercise says \"we are in the park\""))));
    EXPECT_TRUE(QFile::exists(file));
    // With the old words back in the pack, the recording is taken up again and replaces the speech
    // in the pack's folder.
    EXPECT_EQ(sound(build(park)), recorded);

    // A copy left in the pack's folder is never taken for the made speech once the recording is gone.
    QFile::remove(file);
    EXPECT_EQ(sound(build(park)), made);
}

TEST_F(CourseBuilder, MeasuresARecordingAsItsOwnSpeechAndNamesItsFile)
{
    const QByteArray park = "1 LR_I_VS\n = dog\n2 SR_LISTEN\n <We are in the park.> = We are in the park.";
    const QJsonArray pack = build(park);
    const Pcm spoken = Pcm::decode(readFile(fileOf(pack[1]["data"][0]["question"]["sound"])));
    // 1.1 seconds of silence. The multiplication comes first, because 11 / 10 alone would be cut
    // to 1 in whole numbers. With the 0.15 s of the speech itself this makes 1.25 s.
    const QByteArray padding(qsizetype(spoken.sampleRate) * 11 / 10 * Pcm::FRAME_BYTES, '\0');
    const auto voiceEnd = qsizetype(voicingOf(spoken).end * spoken.sampleRate) * Pcm::FRAME_BYTES;
    // Shares its bytes with spoken until data() is called for writing, which gives it bytes of its
    // own; the other cases keep the full volume.
    QByteArray quiet = spoken.samples;
    // The bytes are read as 16-bit samples, two bytes each. A quarter of the amplitude is about 12
    // dB less, while silences and pace stay as they were, so only the volume can be complained of.
    for (qint16& sample : std::span(reinterpret_cast<qint16*>(quiet.data()), size_t(quiet.size() / 2)))
        sample = qint16(sample / 4);
    const struct {
        QByteArray samples;
        const char* complaint;
    } cases[] = {
        // The made speech has 0.15 s of its own.
        {padding + spoken.samples, "1.25 s of silence before the voice, more than 0.3"},
        {spoken.samples.first(voiceEnd), "s of silence after the voice, less than 0.1"},
        {quiet, "the voice is at -30.9 dB"},
    };
    QDir(work.path()).mkdir("recordings");
    for (const auto& [samples, complaint] : cases) {
        const QString recording = write("recordings/We are in the park.mp3", encode({spoken.sampleRate, samples}));
        EXPECT_THAT([&] { build(park); },
                    testing::ThrowsMessage<Error>(
                        AllOf(HasSubstr("one.pack:4: exercise 2: " + recording.toStdString()), HasSubstr(complaint))));
    }
}

TEST_F(CourseBuilder, RefusesARecordingItCannotTellTheWordsOf)
{
    QDir(work.path()).mkdir("recordings");
    // Stays in the folder during all the cases. The last check shows that such a file is passed
    // over, whereas a .wav is refused.
    write("recordings/README.txt", "Recorded by Ms Li.");
    // Only the names matter, as the files are empty. The cat and the-cat come to the same words
    // once capitals and the hyphen are put aside, and an exclamation mark alone leaves no words.
    const std::pair<QStringList, const char*> cases[] = {
        {{"cat.wav"}, "cat.wav: a recording is an MP3 file"},
        {{"The cat.mp3", "the-cat.mp3"}, "says the same words"},
        {{"!.mp3"}, "named after the words"},
    };
    for (const auto& [files, complaint] : cases) {
        for (const QString& file : files)
            write("recordings/" + file, "");
        // Making the object is enough to be refused; no exercise has to be looked at.
        EXPECT_THAT([&] { Recordings{work.filePath("recordings")}; },
                    testing::ThrowsMessage<Error>(HasSubstr(complaint)));
        // Removes the files of this case so that the next one, and the check after the loop,
        // cannot fail because of them.
        for (const QString& file : files)
            QFile::remove(work.filePath("recordings/" + file));
    }
    EXPECT_NO_THROW(Recordings{work.filePath("recordings")});
}

// The recogniser is not needed to tell that a recording is missing, and jq is not needed to build.
TEST_F(CourseBuilder, TheSpeechCheckSaysARecordingIsMissing)
{
    if (QStandardPaths::findExecutable("jq").isEmpty())
        GTEST_SKIP() << "needs jq";
    const QJsonArray pack = build("1 LR_IA_VS\n <cat> = cat\n");
    // The build has just made this file, so the pack still names speech that is no longer there.
    QFile::remove(fileOf(pack[0]["data"][0]["question"]["sound"]));
    QProcess check;
    // Joins both output channels, so the test does not depend on which of them the script writes
    // its message to.
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(ORU_SOURCE_DIR "/tools/coursepack/check-speech.sh", {work.path(), data()});
    // Waits for at most 30 seconds, Qt's default. Stopping here keeps the checks below from
    // reading the output of a script that is still running.
    ASSERT_TRUE(check.waitForFinished());
    EXPECT_THAT(check.readAll().toStdString(), HasSubstr("one, exercise 1: the recording of \"cat\" is missing: one/"));
    EXPECT_NE(check.exitCode(), 0);
}

/// Three levels of two packs each that have the shape, written as each exercise's lines so that a case can change one.
class CourseShape : public CourseBuilder {
protected:
    using Pack = std::vector<QStringList>;

    CourseShape()
    {
        for (int level = 0; level < 3; ++level) {
            for (const char* letter : {"a", "b"}) {
                // The lookup creates the pack before its codes are worked out, so packs.size()
                // already counts it: the codes run from 100 to 114 in the first pack and from 600
                // to 614 in the sixth.
                Pack& pack = packs[QString("level%1-%2").arg(level).arg(letter)];
                for (const QString& module : MODULES[level])
                    pack.push_back(exercise(module, int(packs.size() * 100 + pack.size())));
            }
        }
    }

    /// A code that no other exercise has, for one that a case adds.
    static int newCode()
    {
        // Lies above 614, the highest code the constructor gives. Being static, it goes on
        // counting from case to case, so no added exercise repeats a code.
        static int code = 900;
        return code++;
    }

    /// A word of its own for each code, so that no two exercises are the same.
    static QString word(int code)
    {
        // Turns the digits 0 to 9 into the letters a to j: 100 becomes baa and 907 becomes jah.
        QString word;
        for (const QChar digit : QString::number(code))
            word += QChar('a' + digit.digitValue());
        return word;
    }

    // Gives the heading and then the lines of one question, or of four pairs for matching, with
    // the word of the code in it. The sentence for SR_TEXT has five words; with the first and last
    // given away, three are left to be put in order. A module that no condition names, such as
    // EA4_IQ_SGF, gets the multiple choice at the end.
    static QStringList exercise(const QString& module, int code)
    {
        const QString w = word(code);
        const QString heading = QString("%1 %2").arg(code).arg(module);
        if (module == "IM2_IA_VAIM")
            return {heading, "    <" + w + "> = *{cat2} | {dog2} | {pig2} | {cow}"};
        if (module == "LR_IA_VS")
            return {heading, "    <" + w + "> = " + w};
        if (module == "SR_TEXT")
            return {heading, "    " + w + " = We all see the " + w + '.'};
        if (module == "MAT_TEXT")
            return {heading, "    a = " + w, "    b = 2", "    c = 3", "    d = 4"};
        if (module == "MAT_IQP_VP")
            return {heading, "    " + w + " = {cat2}", "    b = {dog2}", "    c = {pig2}", "    d = {cow}"};
        return {heading, "    " + w + " ___. = *is | are | am | be"};
    }

    /// Writes the course and gives its first complaint.
    std::string firstComplaint()
    {
        QByteArray list;
        // arg replaces every %1 in the text at once, so level 0 gives the line L0 Level0 =
        // level0-a | level0-b.
        for (int level = 0; level < 3; ++level)
            list += QString("L%1 Level%1 = level%1-a | level%1-b\n").arg(level).toUtf8();
        // Writes all six packs each time, so what an earlier case changed on disk is overwritten
        // as soon as the map has been restored.
        for (const auto& [name, pack] : packs.asKeyValueRange()) {
            QStringList lines;
            for (const QStringList& exercise : pack)
                lines += exercise;
            write(name + ".pack", lines.join('\n').toUtf8() + '\n');
        }
        // Reading the list is inside the try as well, so its complaints are returned like those of
        // checkCourse. Any exception other than Error passes through and fails the test.
        try {
            checkCourse(readCourse(write("course.txt", list)),
                        SkinIndex(TestHome::buildFolder() + "/app/exercise-resources/skin"));
        } catch (const Error& error) {
            return error.what();
        }
        return "none";
    }

    /// The line of an exercise's heading, or of a line below it.
    int lineOf(const QString& pack, std::size_t exercise, int below = 0) const
    {
        // Packs are written without blank lines, so it is enough to add up the lines of the
        // exercises before. Exercise 5 of level1-b follows five exercises of two lines, so the
        // second line below its heading is 1 + 2 + 10 = 13.
        int line = 1 + below;
        for (std::size_t i = 0; i < exercise; ++i)
            line += int(packs[pack][i].size());
        return line;
    }

    // One row for each level, used for both of its packs, which must have the same modules in the
    // same order. Each row has 15 entries, and the last two rows stand close to the limits: each
    // has four exercises of spelling or sentence building, and the last has two of matching, so
    // one exchanged module can break a rule.
    const QStringList MODULES[3] = {
        QStringList(15, "IM2_IA_VAIM"),
        QStringList{"LR_IA_VS", "LR_IA_VS", "SR_TEXT", "SR_TEXT"} + QStringList(11, "EA4_IQ_SGF"),
        QStringList{"MAT_TEXT", "MAT_IQP_VP", "SR_TEXT", "LR_IA_VS", "LR_IA_VS", "SR_TEXT"} +
            QStringList(9, "EA4_IQ_SGF"),
    };
    QMap<QString, Pack> packs;
};

TEST_F(CourseShape, StopsAtAPackThatWouldMoveTheBoundsOfALevelAndNamesItsLine)
{
    // The unchanged course has to pass first; otherwise a complaint in a case could come from the
    // fixture and not from the change.
    EXPECT_EQ(firstComplaint(), "none");

    const struct {
        const char* change;
        /// Gives the faulty line as an exercise and the lines below its heading.
        std::function<std::pair<int, int>(QMap<QString, Pack>&)> apply;
        // The pack that the complaint must name. Where a case changes both packs of a level, it is
        // the first of them.
        const char* pack;
        const char* complaint;
    } cases[] = {
        {"14 exercises",
         [](auto& packs) {
             // Exercises count from 0 here: with the last of 15 gone, 13 is the last one left, and
             // the complaint names its heading.
             packs["level1-a"].pop_back();
             return std::pair(13, 0);
         },
         "level1-a", "after 14 exercises"},
        {"16 exercises",
         [](auto& packs) {
             packs["level1-a"].push_back(exercise("EA4_IQ_SGF", newCode()));
             return std::pair(15, 0);
         },
         "level1-a", "one more"},
        {"two questions",
         [](auto& packs) {
             packs["level1-b"][5] << "    second ___. = *is | are | am | be";
             return std::pair(5, 2);
         },
         "level1-b", "one question"},
        {"eight pairs",
         [](auto& packs) {
             // Eight is a multiple of 4, so it is the narrower limit of the shape that stops this
             // pack. The four pairs take the first four lines below the heading, which puts the
             // fifth, e, five lines below it.
             packs["level2-a"][0] += QStringList{"e = 5", "f = 6", "g = 7", "h = 8"};
             return std::pair(0, 5);
         },
         "level2-a", "4 pairs"},
        {"reading at the first level",
         [](auto& packs) {
             // Adds a word after the last picture, which gives a learner of this level something
             // to read.
             packs["level0-b"][3][1] += " here";
             return std::pair(3, 1);
         },
         "level0-b", "nothing to read"},
        {"three matching",
         [](auto& packs) {
             // Both packs get the change, as in several cases below. In one pack alone it would
             // also break the rule that the packs of a level have the same modules in the same
             // order, and that complaint could come first.
             for (const char* name : {"level2-a", "level2-b"})
                 packs[name][14] = exercise("MAT_TEXT", newCode());
             return std::pair(14, 0);
         },
         "level2-a", "at most 2 matching"},
        {"three built",
         [](auto& packs) {
             for (const char* name : {"level1-a", "level1-b"})
                 packs[name][0] = exercise("EA4_IQ_SGF", newCode());
             // A pack with too few of something has no single exercise at fault, so the heading of
             // its first exercise is named.
             return std::pair(0, 0);
         },
         "level1-a", "3 exercises of spelling or sentence building"},
        {"a type missing",
         [](auto& packs) {
             // Index 1 holds the only MAT_IQP_VP of the pack, so exchanging it removes that type
             // altogether.
             for (const char* name : {"level2-a", "level2-b"})
                 packs[name][1] = exercise("EA4_IQ_SGF", newCode());
             return std::pair(0, 0);
         },
         "level2-a", "every type of exercise"},
        {"nothing spoken",
         [](auto& packs) {
             // The first two exercises are the only spoken ones in these packs. Turned into
             // SR_TEXT they still count as sentence building, so that number stays at four and
             // only the speech is gone.
             for (const char* name : {"level1-a", "level1-b"})
                 for (int i : {0, 1})
                     packs[name][i] = exercise("SR_TEXT", newCode());
             return std::pair(0, 0);
         },
         "level1-a", "nothing in the pack is spoken"},
        {"guessable",
         [](auto& packs) {
             // With its first and last word given away, a sentence of three has one order left.
             for (const char* name : {"level1-a", "level1-b"}) {
                 for (int i : {2, 3, 4, 5}) {
                     // A new code for each of the eight sentences also gives each its own word;
                     // equal sentences would be stopped as the same exercise instead.
                     const int code = newCode();
                     packs[name][i] = {QString("%1 SR_TEXT").arg(code), "    q = We see " + word(code) + '.'};
                 }
             }
             return std::pair(2, 0);
         },
         "level1-a", "placed above the first"},
        {"another order",
         [](auto& packs) {
             // Index 3 is the last SR_TEXT and index 4 the first EA4_IQ_SGF. The swap changes the
             // order of modules while the number of each stays right.
             std::swap(packs["level1-b"][3], packs["level1-b"][4]);
             return std::pair(3, 0);
         },
         "level1-b", "the same modules in the same order"},
        {"an exercise twice",
         [](auto& packs) {
             // Copies only the line below the heading. Code, module and level all differ, and it
             // still counts as the same exercise as the one with code 100.
             packs["level2-b"][7][1] = packs["level0-a"][0][1];
             return std::pair(7, 0);
         },
         "level2-b", "the same as exercise 100"},
    };
    for (const auto& [change, apply, pack, complaint] : cases) {
        // apply changes the fixture's own packs, so they are kept here and put back at the end of
        // the loop; otherwise the faults would add up from case to case.
        const QMap<QString, Pack> before = packs;
        const auto [exercise, below] = apply(packs);
        // Worked out after the change, because it counts the lines of the packs as they are about
        // to be written.
        const int line = lineOf(pack, std::size_t(exercise), below);
        EXPECT_THAT(firstComplaint(),
                    AllOf(HasSubstr(QString("%1.pack:%2: ").arg(pack).arg(line).toStdString()), HasSubstr(complaint)))
            << change;
        packs = before;
    }
}

}
}
