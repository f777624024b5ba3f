/*
 * Loads good samples of several asset kinds through the preloader and the kind's own loader, then
 * spoils them and expects errors that start with the file's name. The loading cases go through
 * outcomeOf, which attaches listeners, starts the load, lets the test app run and returns the
 * events heard as one string. Files are written to the home folder of a TestApp, which therefore
 * has to exist first. The remaining cases check JSON written through a replacer, and sounds timed
 * by the test clock and shaped by volume and pan.
 */
#include "runtime/assets/AssetPreloader.h"
#include "runtime/base/Json.h"
#include "runtime/display/PictureLoader.h"
#include "runtime/skins/LibraryLoader.h"
#include "support/TestApp.h"

#include <QBuffer>

namespace oru::test {
namespace {

QByteArray encodedPicture(const char* format)
{
    QImage image(64, 64, QImage::Format_RGB32);
    // Neighbouring pixels differ, so the encoded bytes have a real body and half of them is no
    // whole picture. Pixel 65 lands in column 1, row 1.
    for (int i = 0; i < 64 * 64; ++i)
        image.setPixel(i % 64, i / 64, i * 7919u);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QMap<QString, QByteArray> goodFiles()
{
    return {{"a.pak", TestHome::fixture("sampler.pak")},
            {"a.mp3", TestHome::fixture("beep.mp3")},
            {"a.json", R"({"name": "张三", "list": [1, 2, 3]})"},
            {"a.svg", "<svg width='9' height='9'><rect width='9' height='9'/></svg>"},
            {"a.png", encodedPicture("PNG")},
            {"a.jpg", encodedPicture("JPEG")},
            {"a.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7")}};
}

/// What the loader says once the load that `start` begins has ended.
QString outcomeOf(TestApp& app, EventDispatcher& loader, const std::function<void()>& start)
{
    QStringList heard;
    Object owner;
    for (const EventType type : {Event::COMPLETE, ErrorEvent::IO_ERROR})
        loader.addEventListener(type, {&owner, [&](const Event& event) { heard.append(event.toString()); }});
    start();
    // A load may not answer inside start(), not even with a failure: events come once the app
    // runs.
    EXPECT_TRUE(heard.isEmpty());
    app.wait();
    // Two events would read "complete, complete", so a comparison with one word also checks that
    // it came once; silence gives an empty string.
    return heard.join(", ");
}

QStringList outcomesOfLoading(TestApp& app, const QString& file)
{
    AssetPreloader preloader;
    preloader.add({.source = file, .key = file});
    QStringList outcomes{outcomeOf(app, preloader, [&] { preloader.start(); })};
    // Taken by value, so this shared pointer keeps the loader alive until outcomeOf has finished
    // waiting.
    const auto loadWith = [&](auto loader) { outcomes.append(outcomeOf(app, *loader, [&] { loader->load(file); })); };
    if (file.endsWith("pak"))
        loadWith(std::make_shared<LibraryLoader>());
    else if (file.endsWith("mp3"))
        loadWith(std::make_shared<Sound>());
    else if (!file.endsWith("json"))
        loadWith(std::make_shared<PictureLoader>());
    return outcomes;
}

TEST(Loading, AMissingCutOffOrMalformedFileGivesAnErrorThatNamesIt)
{
    TestApp app;
    for (const auto& [file, bytes] : goodFiles().toStdMap()) {
        app.home.write(file, bytes);
        EXPECT_THAT(outcomesOfLoading(app, file), testing::Each("complete")) << file;
        EXPECT_TRUE(AssetRegistry::instance().has(file));

        const std::optional<QByteArray> faults[] = {std::nullopt, "", bytes.left(bytes.size() / 2),
                                                    QByteArray(bytes.size(), '?')};
        for (const auto& fault : faults) {
            // No value removes the file, whereas a value that is an empty array leaves a file of
            // zero bytes.
            fault ? app.home.write(file, *fault) : app.home.remove(file);
            for (const QString& outcome : outcomesOfLoading(app, file))
                EXPECT_TRUE(outcome.startsWith(file + ": ")) << file << ' ' << outcome;
        }
    }
}

TEST(AssetPreloader, LoadsTheRestAfterAFailureAndIsSilentOnceDisposed)
{
    TestApp app;
    app.home.write("config.txt", R"({"mode": "dev"})");
    AssetPreloader preloader;
    preloader.add({.source = "gone.mp3", .key = "gone"});
    preloader.add({.source = "config.txt", .key = "config", .type = "json"});
    EXPECT_EQ(outcomeOf(app, preloader, [&] { preloader.start(); }), "gone.mp3: no such file");
    EXPECT_EQ(AssetRegistry::instance().json("config")["mode"], "dev");
    EXPECT_FALSE(AssetRegistry::instance().sound("config"));

    preloader.add({.source = "config.txt", .key = "abandoned"});
    preloader.start();
    // The load is already under way when the listeners are attached; disposing must keep both
    // events back.
    EXPECT_EQ(outcomeOf(app, preloader, [&] { preloader.dispose(); }), "");
}

TEST(Json, WritesAnyValueThroughAReplacer)
{
    const auto blank = [](const QString& key, const QJsonValue& value) { return key == "secret" ? "" : value; };
    EXPECT_EQ(writeJson(parseJson(R"([{"a": {"secret": "x", "名": 1}}])"), blank), R"([{"a":{"secret":"","名":1}}])");
    EXPECT_EQ(writeJson(QJsonValue()), "null");
}

TEST(Sound, ChannelsOverlapAndEndByTheClock)
{
    TestApp app;
    const Sound sound(Pcm::decode(TestHome::fixture("beep.mp3")), "beep");
    QStringList ended;
    const auto play = [&](const QString& name, Millis from) {
        auto channel = sound.play(from);
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, {&app, [&ended, name] { ended.append(name); }});
        return channel;
    };
    const auto whole = play("whole", 0ms);
    // Begun at 400 ms, this one ends by itself within the 300 ms that follow, so the clip lasts at
    // most 700 ms. The whole one is stopped at 300 ms, keeps that position and reports no end.
    play("tail", 400ms);
    app.wait(300ms);
    SoundChannel::stopAll();
    app.wait(1s);
    EXPECT_EQ(whole->position(), 300ms);
    EXPECT_THAT(ended, testing::ElementsAre("tail"));
    EXPECT_THAT(app.host.playedSounds, testing::ElementsAre("beep", "beep"));
}

TEST(Sound, VolumeAndPanShapeTheSamples)
{
    const qint16 samples[] = {1000, 1000};
    const Pcm pcm{.samples = {reinterpret_cast<const char*>(samples), sizeof samples}};
    // Left and right of one frame: half the volume turns 1000 into 500, and a pan of -1 silences
    // the right.
    const qint16 expected[] = {500, 0};
    EXPECT_EQ(pcm.excerpt(0ms, {.volume = 0.5, .pan = -1}).samples,
              QByteArray(reinterpret_cast<const char*>(expected), sizeof expected));
}

}
}
