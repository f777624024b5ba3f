/*
 * Hands out sounds from single files or from a loaded library, through one shared instance that is
 * made on first use.
 */
#include "exercise/loader/Mp3PakLoader.h"

#include "exercise/loader/AssetType.h"
#include "runtime/assets/AssetFile.h"
#include "runtime/events/ErrorEvent.h"

namespace oru::exercise {
namespace {

std::shared_ptr<Mp3PakLoader>& instance()
{
    // The pointer is never deleted, so the instance is not destroyed with the statics at program
    // exit.
    static auto& loader = *new std::shared_ptr<Mp3PakLoader>;
    return loader;
}

}

Mp3PakLoader& Mp3PakLoader::getInstance()
{
    if (!instance())
        instance().reset(new Mp3PakLoader);
    return *instance();
}

Mp3PakLoader::Mp3PakLoader()
{
    _library.addEventListener(Event::COMPLETE, {this, &Mp3PakLoader::onComplete});
}

std::shared_ptr<Sound> Mp3PakLoader::getmp3(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    if (!hasExtension(path, AssetType::MP3)) {
        const auto symbol = _library.find(path);
        if (!symbol)
            throw Error("the sound library does not define \"" + path + '"');
        return symbol->create<Sound>();
    }
    auto sound = std::make_shared<Sound>();
    // A file and the library send the same event, so listeners cannot tell which is ready.
    sound->addEventListener(Event::COMPLETE, {this, &Mp3PakLoader::onComplete});
    sound->addEventListener(ErrorEvent::IO_ERROR, {this, &Mp3PakLoader::onError});
    sound->load(path);
    return sound;
}

void Mp3PakLoader::destroy()
{
    _library.unload();
    // Must come last, because the reset may delete this object. A loader that is no longer the
    // current one leaves its successor alone.
    if (instance().get() == this)
        instance().reset();
}

}
