#pragma once

#include "exercise/Controller.h"
#include "runtime/sound/Sound.h"

namespace oru::exercise {

/// Plays one sound at a time, and reports by TestElementEvents on its view.
class SoundController : public Controller {
public:
    using Controller::Controller;

    /// Takes a sound, or the sound of a pack's path, and plays it when `autoPlay` is on.
    void initialize(std::shared_ptr<Sound> sound);
    void initialize(const QString& path);
    /// A playback that is still running plays on, unreported.
    void play();
    void stop();
    void destroy() override;

    bool isPlaying() const { return _isPlaying; }
    bool autoPlay() const { return _autoPlay; }
    void setAutoPlay(bool on) { _autoPlay = on; }
    bool loop() const { return _loop; }
    void setLoop(bool on) { _loop = on; }
    bool onlyPlayAfterLoadComplete() const { return _onlyPlayAfterLoadComplete; }
    void setOnlyPlayAfterLoadComplete(bool on) { _onlyPlayAfterLoadComplete = on; }
    SoundTransform soundTransform() const { return _soundTransform; }
    void setSoundTransform(SoundTransform transform) { _soundTransform = transform; }

protected:
    virtual void setIsPlaying(bool playing) { _isPlaying = playing; }

private:
    std::shared_ptr<SoundChannel> forgetChannel();
    void stopChannel();
    void onSoundComplete();

    std::shared_ptr<Sound> _sound;
    std::shared_ptr<SoundChannel> _channel;
    bool _autoPlay = true;
    bool _onlyPlayAfterLoadComplete = false;
    bool _loop = false;
    SoundTransform _soundTransform;
    bool _isPlaying = false;
};

}
