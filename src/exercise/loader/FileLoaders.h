/*
 * Adapts the runtime's loaders to LoaderBase, which counts the attempts and sends the final event.
 * FileLoader owns the source, starts it and shuts it down; the subclasses turn the source's result
 * into AssetData, and PakLoader can also take bytes held in memory.
 */
#pragma once

#include "exercise/loader/LoaderBase.h"
#include "runtime/assets/UrlLoader.h"
#include "runtime/display/PictureLoader.h"
#include "runtime/skins/LibraryLoader.h"
#include "runtime/sound/Sound.h"

namespace oru::exercise {

/// A loader whose attempts are made by one of the runtime's.
template <class Source>
class FileLoader : public LoaderBase {
public:
    // The source exists by now, since members are initialised before the constructor body runs;
    // its events then drive the retries of LoaderBase.
    explicit FileLoader(int attempts = 3) : LoaderBase(attempts) { listenTo(*_source); }

    const std::shared_ptr<Source>& loader() const { return _source; }

    void destroy() override
    {
        // Decided at compile time: a source that has unload is unloaded, another is closed. The
        // base call then clears the request, so url() is empty afterwards.
        if constexpr (requires { _source->unload(); })
            _source->unload();
        else
            _source->close();
        LoaderBase::destroy();
    }

protected:
    void startAttempt(const UrlRequest& request) override { _source->load(request.url); }

private:
    const std::shared_ptr<Source> _source = std::make_shared<Source>();
};

/// Loads a symbol library into the shared class space.
class PakLoader final : public FileLoader<LibraryLoader> {
public:
    using FileLoader::FileLoader;

    AssetData data() const override { return loader()->content(); }
    /// A symbol of any loaded library, or null.
    std::shared_ptr<const Symbol> getClass(const QString& name) const { return loader()->find(name); }

private:
    void startAttempt(const UrlRequest& request) override
    {
        if (const ByteBlock* block = request.bytes())
            loader()->loadBytes(block->bytes);
        else
            loader()->load(request.url);
    }
};

/// Loads a picture.
class ImageLoader final : public FileLoader<PictureLoader> {
public:
    using FileLoader::FileLoader;

    // Null as long as the picture has no content.
    AssetData data() const override { return loader()->content() ? loader()->content()->artwork() : nullptr; }
};

/// Loads a text.
class TextLoader final : public FileLoader<UrlLoader> {
public:
    using FileLoader::FileLoader;

    AssetData data() const override { return loader()->text(); }
};

/// Loads a sound.
class Mp3Loader final : public FileLoader<Sound> {
public:
    using FileLoader::FileLoader;

    // Hands out the sound itself, so destroy also acts on the one a caller holds.
    AssetData data() const override { return loader(); }
};

}
