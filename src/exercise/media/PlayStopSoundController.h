#pragma once

#include "exercise/media/SoundController.h"

namespace oru::exercise {

/// A sound with a play button and a stop button, of which one is shown at a time.
class PlayStopSoundController final : public SoundController {
public:
    /// Throws unless the view holds "playbtn" or "play_mc", and "stopbtn" or "pause_mc".
    explicit PlayStopSoundController(std::shared_ptr<Container> view);

    void destroy() override;

private:
    void setIsPlaying(bool playing) override;

    std::shared_ptr<Node> _playButton;
    std::shared_ptr<Node> _stopButton;
};

}
