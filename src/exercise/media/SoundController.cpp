/*
 * Holds one sound and the channel it last started, and reports loading and playing by events. A
 * new path is turned into a sound and handed to the other overload, which stores it and may play
 * it. The end of a channel leads either to another round or to stop().
 */
#include "exercise/media/SoundController.h"

#include "exercise/loader/Mp3PakLoader.h"
#include "exercise/media/TestElementEvent.h"

namespace oru::exercise {

void SoundController::initialize(std::shared_ptr<Sound> sound)
{
    _sound = std::move(sound);
    dispatchEvent(TestElementEvent(TestElementEvent::LOAD_SOUND_COMPLETE));
    if (_autoPlay)
        play();
}

void SoundController::initialize(const QString& path)
{
    // A path that is already held sends no load events; with autoPlay off, nothing happens at all.
    if (_sound && _sound->url() == path) {
        if (_autoPlay)
            play();
        return;
    }
    if (_sound)
        _sound->close();
    auto sound = Mp3PakLoader::getInstance().getmp3(path);
    dispatchEvent(TestElementEvent(TestElementEvent::LOAD_SOUND_START));
    initialize(std::move(sound));
}

void SoundController::play()
{
    if (!_sound)
        return;
    // Without this, the end of the older playback would call stop() on the new one.
    forgetChannel();
    setIsPlaying(true);
    _channel = _sound->play(0ms, _soundTransform);
    _channel->addEventListener(SoundChannel::SOUND_COMPLETE, {this, &SoundController::onSoundComplete});
    _channel->addEventListener(SoundChannel::SOUND_SILENCED, {this, &SoundController::stop});
    dispatchEvent(TestElementEvent(TestElementEvent::PLAY_SOUND_START));
}

void SoundController::stop()
{
    // Only the channel's own stop depends on there being one: the state change and the event
    // follow even when nothing was playing.
    stopChannel();
    setIsPlaying(false);
    dispatchEvent(TestElementEvent(TestElementEvent::PLAY_SOUND_COMPLETE));
}

void SoundController::destroy()
{
    stopChannel();
    if (const auto sound = std::exchange(_sound, nullptr))
        sound->close();
}

// Hands the channel back so that stopChannel() can still stop it; play() ignores the result and so
// lets it run on.
std::shared_ptr<SoundChannel> SoundController::forgetChannel()
{
    if (_channel) {
        _channel->removeEventListener(SoundChannel::SOUND_COMPLETE, {this, &SoundController::onSoundComplete});
        _channel->removeEventListener(SoundChannel::SOUND_SILENCED, {this, &SoundController::stop});
    }
    return std::exchange(_channel, nullptr);
}

void SoundController::stopChannel()
{
    // The listeners are gone before the channel stops, so it cannot call back into stop().
    if (const auto channel = forgetChannel())
        channel->stop();
}

void SoundController::onSoundComplete()
{
    // A sound that failed to load has no length, and looping it would never yield.
    if (_loop && _sound && _sound->length() > 0ms) {
        // Each round sends PLAY_SOUND_START again, but PLAY_SOUND_COMPLETE waits until the looping
        // ends.
        setIsPlaying(false);
        play();
    } else {
        stop();
    }
}

}
