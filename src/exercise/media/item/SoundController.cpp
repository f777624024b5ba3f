/*
 * Drives a button and a clip from one sound. Taking a new sound switches the button off and ends
 * the old playback; the button comes back on once the sound is there. From then on a click starts
 * a channel or, where stopping or pausing is allowed, ends the running one. The channel, the
 * playing flag and the clip change together.
 */
#include "exercise/media/item/SoundController.h"

#include "runtime/events/MouseEvent.h"

namespace oru::exercise::item {

SoundController::SoundController(std::shared_ptr<Container> view, bool isAutoPlay, bool canStop, bool canPause)
    : _view(std::move(view)), _playBtn(_view->child<Container>("button")), _pauseMC(_view->child<Clip>("pause")),
      _isAutoPlay(isAutoPlay), _canStop(canStop), _canPause(canPause)
{
    _pauseMC->gotoAndStop(1);
    _pauseMC->setInputEnabled(false);
    _playBtn->setMouseChildren(false);
    _listeners.addEventListener(_playBtn, MouseEvent::CLICK, {this, &SoundController::onClick});
}

void SoundController::initialize(const QString& url, std::shared_ptr<Sound> sound)
{
    _playBtn->setMouseEnabled(false);
    setButtonVisible(true);
    // Passes no cause, so changing the sound sends no stop event.
    stopSound();
    _position = 0ms;
    // An old sound that is still loading must not switch the button on for the new one.
    if (_sound)
        _listeners.removeEventListener(_sound);
    _sound = std::move(sound);
    if (_sound) {
        onLoaded();
    } else if (!url.isEmpty()) {
        // A failure needs no handler: the button stays switched off until the next sound.
        _sound = std::make_shared<Sound>();
        _listeners.addEventListener(_sound, Event::COMPLETE, {this, &SoundController::onLoaded});
        _sound->load(url);
    }
}

void SoundController::onLoaded()
{
    _playBtn->setMouseEnabled(true);
    if (_isAutoPlay)
        playSound();
}

void SoundController::playSound(const Event* cause)
{
    if (!_sound)
        return;
    // With canStop a second tap ends the sound, and the next one starts at 0. With canPause alone
    // the position is kept: paused at 3000ms, it goes on from there. With both, stopping wins;
    // with neither, the code falls through and restarts the sound.
    if (_isPlaying && (_canStop || _canPause)) {
        // The position must be read before stopSound() lets go of the channel.
        if (!_canStop)
            _position = _channel->position();
        stopSound(cause);
        return;
    }
    stopChannel();
    _isPlaying = true;
    _pauseMC->play();
    // The exchange uses the position up, so the next playback starts at 0 unless this one is
    // paused.
    _channel = _sound->play(std::exchange(_position, 0ms));
    _listeners.addEventListener(_channel, SoundChannel::SOUND_COMPLETE, {this, &SoundController::onSoundComplete});
    _listeners.addEventListener(_channel, SoundChannel::SOUND_SILENCED, {this, [this] { stopSound(); }});
    if (cause)
        dispatchEvent(Event(EVENT_SOUND_PLAYING, true));
}

void SoundController::stopSound(const Event* cause)
{
    stopChannel();
    _pauseMC->gotoAndStop(1);
    _isPlaying = false;
    if (cause)
        dispatchEvent(Event(EVENT_SOUND_STOP));
}

void SoundController::destroy()
{
    stopSound();
    // This also drops the click listener, which only the constructor adds, so taps do nothing from
    // here on.
    _listeners.clear();
    _sound.reset();
    setButtonVisible(false);
}

void SoundController::setButtonVisible(bool visible)
{
    _playBtn->setVisible(visible);
    _pauseMC->setVisible(visible);
}

void SoundController::stopChannel()
{
    if (const auto channel = std::exchange(_channel, nullptr)) {
        // Comes before stop(), so that the channel cannot report its end to this object any more.
        _listeners.removeEventListener(channel);
        channel->stop();
    }
}

}
