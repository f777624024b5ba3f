#pragma once

#include "runtime/assets/PendingLoad.h"
#include "runtime/sound/SoundChannel.h"

namespace oru::inline runtime {

/// An MP3 sound, from a file or from a skin.
class Sound final : public EventDispatcher {
public:
    Sound() = default;
    Sound(Pcm pcm, QString name) : _url(std::move(name)), _pcm(std::move(pcm)) {}

    /// The sound can be played at once; Event::COMPLETE or an ErrorEvent follows on a later turn.
    void load(const QString& url);
    /// Withholds the event of a load in progress.
    void close() { _load.cancel(); }

    /// The address that was loaded, or the name of the symbol.
    const QString& url() const { return _url; }
    Millis length() const { return _pcm.length(); }

    /// Starts a new channel over whatever is playing. A sound that failed to load is silent and ends at once.
    std::shared_ptr<SoundChannel> play(Millis from = 0ms, SoundTransform transform = {}) const
    {
        return SoundChannel::start(_url, _pcm, from, transform);
    }

private:
    QString _url;
    Pcm _pcm;
    PendingLoad _load{*this, Logger("Sound")};
};

}
