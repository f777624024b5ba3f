/*
 * Ties two buttons to play() and stop() of the base class and extends its state hook, so that each
 * change of the playing state also swaps the visible button.
 */
#include "exercise/media/PlayStopSoundController.h"

#include "runtime/events/MouseEvent.h"
#include "util/CommonUtil.h"

namespace oru::exercise {

PlayStopSoundController::PlayStopSoundController(std::shared_ptr<Container> view)
    : SoundController(std::move(view)), _playButton(_view->child(_view->findChild("playbtn") ? "playbtn" : "play_mc")),
      _stopButton(_view->child(_view->findChild("stopbtn") ? "stopbtn" : "pause_mc"))
{
    // Brings the buttons into the stopped state before the first sound; both are already set by
    // the initialiser list.
    setIsPlaying(false);
    _playButton->addEventListener(MouseEvent::CLICK, {this, &SoundController::play});
    _stopButton->addEventListener(MouseEvent::CLICK, {this, &SoundController::stop});
}

void PlayStopSoundController::destroy()
{
    _playButton->removeEventListener(MouseEvent::CLICK, {this, &SoundController::play});
    _stopButton->removeEventListener(MouseEvent::CLICK, {this, &SoundController::stop});
    CommonUtil::unLoad(_playButton);
    CommonUtil::unLoad(_stopButton);
    // The base stops its channel here without calling setIsPlaying(), so the unloaded buttons are
    // not touched again.
    SoundController::destroy();
}

void PlayStopSoundController::setIsPlaying(bool playing)
{
    SoundController::setIsPlaying(playing);
    _playButton->setVisible(!playing);
    _stopButton->setVisible(playing);
}

}
