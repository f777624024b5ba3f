#pragma once

#include "runtime/skins/LibraryLoader.h"
#include "runtime/sound/Sound.h"
#include "util/IDestroyable.h"

namespace oru::exercise {

/// Makes the sounds for the sound paths of exercise packs.
class Mp3PakLoader final : public EventDispatcher, public IDestroyable {
public:
    static constexpr EventType MP3PAK_LOAD_COMPLETE = "MP3PAK_LOAD_COMPLETE";
    static constexpr EventType MP3PAK_LOAD_FAILED = "MP3PAK_LOAD_FAILED";

    static Mp3PakLoader& getInstance();

    /// A new sound, or null for an empty path. A path that ends in ".mp3", in any case, is a file, which is silent when
    /// it fails to load. Any other names a symbol of the sound library, and throws when there is none.
    std::shared_ptr<Sound> getmp3(const QString& path);
    /// Loads the sound library.
    void loadpak(const QString& url) { _library.load(url); }
    /// Unloads the sound library. The next `getInstance` makes a new loader.
    void destroy() override;

private:
    Mp3PakLoader();

    void onComplete() { dispatchEvent(Event(MP3PAK_LOAD_COMPLETE)); }
    void onError() { dispatchEvent(Event(MP3PAK_LOAD_FAILED)); }

    LibraryLoader _library;
};

}
