#pragma once

#include "runtime/clock/Timer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/Pcm.h"

namespace oru::inline runtime {

class Voice;

/// One playback of a sound. It plays on when nobody holds it, and ends by the clock, so that it behaves the same
/// without an audio device.
class SoundChannel final : public EventDispatcher {
public:
    /// The sound played to its end. A stopped channel does not send it.
    static constexpr EventType SOUND_COMPLETE = "soundComplete";
    /// Every sound was stopped at once, by the application rather than by the channel's holder, which should look
    /// silent again.
    static constexpr EventType SOUND_SILENCED = "soundSilenced";

    static std::shared_ptr<SoundChannel> start(const QString& name, const Pcm& pcm, Millis from,
                                               SoundTransform transform);
    static void stopAll();
    /// The channels that are sounding now.
    static std::vector<std::shared_ptr<SoundChannel>> playing();

    ~SoundChannel() override;

    /// The address or symbol name of the sound.
    const QString& name() const { return _name; }
    Millis position() const;
    bool isPlaying() const { return _end.isRunning(); }
    void stop();

private:
    void finish();

    QString _name;
    Millis _zeroTime{};
    Millis _finalPosition{};
    Timer _end;
    std::unique_ptr<Voice> _voice;
};

}
