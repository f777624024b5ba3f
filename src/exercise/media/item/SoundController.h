#pragma once

#include "runtime/display/Clip.h"
#include "runtime/sound/Sound.h"
#include "util/EventListenerManager.h"
#include "util/IDestroyable.h"

namespace oru::exercise::item {

/// A sound button of the skin: a tap on "button" plays the sound, and the clip "pause" moves meanwhile.
class SoundController final : public EventDispatcher, public IDestroyable {
public:
    static constexpr EventType EVENT_SOUND_PLAYING = "event_sound_playing";
    static constexpr EventType EVENT_SOUND_STOP = "event_sound_stop";

    /// A tap during playback restarts the sound, unless it is to stop or to pause it.
    explicit SoundController(std::shared_ptr<Container> view, bool isAutoPlay = false, bool canStop = false,
                             bool canPause = false);

    /// Takes the sound, or else loads one. The button takes no taps until there is a sound to play.
    void initialize(const QString& url, std::shared_ptr<Sound> sound = nullptr);
    /// The two events are sent only when there is a cause: a tap, or the end of the sound.
    void playSound(const Event* cause = nullptr);
    void stopSound(const Event* cause = nullptr);
    void destroy() override;

    bool isPlaying() const { return _isPlaying; }
    void setVisible(bool visible) { _view->setVisible(visible); }
    void setButtonVisible(bool visible);
    void setMouseEnabled(bool enabled) { _view->setInputEnabled(enabled); }
    const std::shared_ptr<Container>& viewObject() const { return _view; }

private:
    void onLoaded();
    void onClick(const Event& event) { playSound(&event); }
    void onSoundComplete(const Event& event) { stopSound(&event); }
    void stopChannel();

    const std::shared_ptr<Container> _view;
    const std::shared_ptr<Container> _playBtn;
    const std::shared_ptr<Clip> _pauseMC;
    const bool _isAutoPlay;
    const bool _canStop;
    const bool _canPause;
    std::shared_ptr<Sound> _sound;
    std::shared_ptr<SoundChannel> _channel;
    bool _isPlaying = false;
    /// Where a paused playback goes on.
    Millis _position{};
    EventListenerManager _listeners;
};

}
