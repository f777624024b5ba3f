#pragma once

#include "runtime/display/Clip.h"
#include "runtime/sound/Sound.h"

namespace oru::exercise_types {

/// These two accept null: a sound that is missing is silent.
std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound);
void stop(const std::shared_ptr<SoundChannel>& channel);
void playTouchSound();

/// Adds the star of a page without a mistake and plays it once. It leaves before it calls back.
std::shared_ptr<Clip> playAllCorrect(Container& parent, const Callback<>& onEnd);

}
