/*
 * Decodes within the call, then hands PendingLoad a callback that does nothing or rethrows the
 * captured Error.
 */
#include "runtime/sound/Sound.h"

#include "runtime/assets/AssetFile.h"

namespace oru::inline runtime {

void Sound::load(const QString& url)
{
    _url = url;
    // Emptied first, so a failed load leaves no earlier sound.
    _pcm = {};
    try {
        _pcm = Pcm::decode(readAsset(url));
        _load.run(url, [] {});
    } catch (const Error&) {
        _load.run(url, [error = std::current_exception()] { std::rethrow_exception(error); });
    }
}

}
