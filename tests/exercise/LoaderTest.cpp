/*
 * Tests the loading of files, skins, built-in libraries and sounds, with real fixtures and files
 * that do not exist. Loading is asynchronous: a test starts it, app.wait() lets it run to its end,
 * and heard() then gives the events in order. The tests build up from AssetLoader's batches to
 * SkinManager, AssetPreloader and Mp3PakLoader, and watch what is registered as well as what is
 * reported.
 */
#include "exercise/ExerciseFixture.h"
#include "exercise/loader/AssetType.h"
#include "exercise/loader/EmbedPakLibWorker.h"
#include "exercise/loader/Mp3PakLoader.h"
#include "runtime/assets/AssetPreloader.h"
#include "runtime/skins/ClassSpace.h"

namespace oru::test {
namespace {

struct Loader : ExerciseFixture {
    // Subscribes before any load, so the list also shows events that a test does not expect. The
    // loader exists by then, as member initializers run before this body.
    Loader() { hear(*loader, {Event::COMPLETE, ProgressEvent::PROGRESS, LoadEvent::FINISH, ErrorEvent::IO_ERROR}); }

    void load(const QStringList& urls, BatchOptions options = {})
    {
        std::vector<UrlRequestWrapper> list;
        for (const QString& url : urls)
            list.emplace_back(UrlRequest{url});
        loader->load(list, options);
    }

    std::shared_ptr<AssetLoader> loader = std::make_shared<AssetLoader>();
};

TEST_F(Loader, EveryBatchEndsAndReportsItsFilesInOrder)
{
    app.home.write("a.txt", "text");
    app.home.write("b.PAK", TestHome::fixture("exercise.pak"));
    app.home.write("Square.SVG", picture(200, 200));
    // A batch without failures ends in "complete", even when it is empty. After a failure it ends
    // with FINISH instead, and with the default options the error follows that. With 0 tries the
    // error comes at the file's turn, before the progress of the next one. With ignoreError the
    // lost file counts as progress and the batch completes.
    const struct {
        QStringList urls;
        BatchOptions options;
        const char* events = nullptr;
    } cases[] = {
        {{}, {}, "complete"},
        {{"b.PAK?0", "Square.SVG", "beep.mp3", "a.txt"}, {}, "progress, progress, progress, progress, complete"},
        {{"a.txt", "no.pak"}, {}, "progress, LoadEventFINISH, no.pak: no such file"},
        {{"no.mp3", "a.txt"}, {}, "progress, LoadEventFINISH, no.mp3: no such file"},
        {{"no.pak", "a.txt"}, {.concurrent = 0, .tries = 0}, "no.pak: no such file, progress, LoadEventFINISH"},
        {{"no.pak", "a.txt"}, {.ignoreError = true}, "progress, progress, complete"},
        {{"a.doc"}, {}, "LoadEventFINISH, a.doc: no loader for this kind of file"},
    };
    for (const auto& c : cases) {
        load(c.urls, c.options);
        app.wait();
        EXPECT_EQ(heard(), c.events);
        EXPECT_TRUE(loader->isFinished());
    }
    EXPECT_TRUE(app.hasLogged("unknow file ext:doc"));
    // The entries of earlier batches stay, under the url as it was requested, with its "?0" and
    // its capitals. Files that failed are absent, even from the batch that ignored errors.
    EXPECT_EQ(loader->loaderDict().keys(), (QStringList{"Square.SVG", "a.txt", "b.PAK?0", "beep.mp3"}));
    EXPECT_EQ(std::get<QString>(loader->loaderDict()["a.txt"]->data()), "text");
}

TEST_F(Loader, AFileThatLoadsAtALaterAttemptCountsAsLoaded)
{
    // The file is missing at the first attempt. The progress of square.svg creates it, and the
    // second attempt then finds it.
    loader->addEventListener(ProgressEvent::PROGRESS, {this, [this] { app.home.write("late.txt", "here"); }});
    load({"late.txt", "square.svg"}, {.tries = 2});
    app.wait();
    EXPECT_EQ(heard(), "progress, progress, complete");
}

TEST_F(Loader, AnAbandonedBatchSendsAndRegistersNothing)
{
    load({"skin.pak", "no.pak"});
    EXPECT_THROW(loader->clearMaterialList(), IllegalStateError);
    // Starting a new batch abandons the running one, so neither the progress of skin.pak nor the
    // error of no.pak may arrive.
    load({"square.svg"});
    app.wait();
    EXPECT_EQ(heard(), "progress, complete");
    EXPECT_EQ(loader->loaderDict().keys(), QStringList{"square.svg"});

    // Abandoning from inside a progress listener must hold as well: wide.svg is reported, then
    // neither skin.pak nor an end follows.
    loader->addEventListener(ProgressEvent::PROGRESS, {this, [this] { loader->abandon(); }});
    load({"wide.svg", "skin.pak"});
    app.wait();
    EXPECT_EQ(heard(), "progress");
}

TEST_F(Loader, TheSkinManagerFindsSymbolsUnderAnyLibraryName)
{
    hear(skins, {Event::COMPLETE, ProgressEvent::PROGRESS, LoadEvent::FINISH, ErrorEvent::IO_ERROR});
    EXPECT_EQ(skins.getClassInstance("tryagain"), nullptr);
    skins.load({SkinManager::createSkinRequestByName("skin", "skin.pak"), UrlRequest{"square.svg"},
                SkinManager::createSkinRequestByName("lost", "no.pak")});
    app.wait();
    // The error alone closes this load, with no COMPLETE or FINISH after it. The "?0" comes from
    // createSkinRequestByName.
    EXPECT_EQ(heard(), "progress, progress, no.pak?0: no such file");

    // An empty name and the name of a library that failed to load still lead to the symbol in
    // skin.pak.
    for (const char* library : {"", "skin", "lost"})
        EXPECT_NE(skins.getClassInstance<Clip>("tryagain", library), nullptr) << library;
    EXPECT_EQ(skins.getClass("tryagain", "square.svg"), nullptr);
    EXPECT_EQ(skins.getClass("unknown", "skin"), nullptr);
    EXPECT_NE(skins.getImageData("square.svg"), nullptr);

    skins.destroy();
    EXPECT_EQ(ClassSpace::instance().find("tryagain"), nullptr);
}

TEST_F(Loader, BuiltInLibrariesLoadThroughARequestAndThroughThePreloader)
{
    ClassSpace::instance().define("Bytes",
                                  [] { return std::make_shared<ByteBlock>(TestHome::fixture("exercise.pak")); });
    skins.addSkinRequest("inner", "", ClassSpace::instance().find("Bytes"));
    skins.startLoad();
    app.wait();
    EXPECT_NE(skins.getClass("holder", "inner"), nullptr);
    // The name is already taken, so the request is refused although it points to another source.
    EXPECT_FALSE(skins.addSkinRequest("inner", "skin.pak"));

    AssetPreloader::registerWorker(AssetType::TYPE_EMBED_PAK, [] { return std::make_shared<EmbedPakLibWorker>(); });
    AssetPreloader preloader;
    hear(preloader, {ErrorEvent::IO_ERROR});
    preloader.add({"Bytes", "good", AssetType::TYPE_EMBED_PAK});
    preloader.add({"None", "bad", AssetType::TYPE_EMBED_PAK});
    preloader.start();
    app.wait();
    EXPECT_NE(AssetRegistry::instance().library("good"), nullptr);
    EXPECT_EQ(heard(), "None: The embed Class object was null, no definition of None");
}

TEST_F(Loader, ASoundPathIsAFileOrASymbol)
{
    Mp3PakLoader& sounds = Mp3PakLoader::getInstance();
    hear(sounds, {Mp3PakLoader::MP3PAK_LOAD_COMPLETE, Mp3PakLoader::MP3PAK_LOAD_FAILED});
    app.home.write("Beep.MP3", TestHome::fixture("beep.mp3"));
    // The sound object is returned before its file has loaded, so the lengths are compared only
    // after the wait.
    const auto found = sounds.getmp3("beep.mp3");
    const auto lost = sounds.getmp3("no.mp3");
    const auto shouted = sounds.getmp3("Beep.MP3");
    app.wait();
    EXPECT_EQ(heard(), "MP3PAK_LOAD_COMPLETE, MP3PAK_LOAD_FAILED, MP3PAK_LOAD_COMPLETE");
    EXPECT_EQ(shouted->length(), found->length());
    EXPECT_EQ(sounds.getmp3({}), nullptr);

    sounds.loadpak("skin.pak");
    app.wait();
    EXPECT_EQ(sounds.getmp3("SoundAllinOneRight")->length(), found->length());
}

}
}
