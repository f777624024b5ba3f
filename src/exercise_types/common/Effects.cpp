/*
 * Plays the exercises' sounds and the closing star, with the null checks for sounds kept in two
 * small helpers.
 */
#include "exercise_types/common/Effects.h"

#include "exercise/ExerciseConstants.h"
#include "runtime/assets/AssetRegistry.h"
#include "runtime/skins/ClassSpace.h"

namespace oru::exercise_types {

std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound)
{
    return sound ? sound->play() : nullptr;
}

void stop(const std::shared_ptr<SoundChannel>& channel)
{
    if (channel)
        channel->stop();
}

void playTouchSound()
{
    play(AssetRegistry::instance().sound(exercise::ExerciseResources::TOUCH_SOUND));
}

std::shared_ptr<Clip> playAllCorrect(Container& parent, const Callback<>& onEnd)
{
    auto star = ClassSpace::instance().create<Clip>("AllCorrect");
    // The clip stores this action, so a shared pointer in the capture would make a cycle that
    // keeps the clip alive.
    const auto leave = [clip = star.get(), onEnd] {
        clip->stop();
        clip->removeFromParent();
        onEnd();
    };
    star->setScale(2);
    // The last frame ends the run, so the star does not loop.
    star->setFrameAction(star->totalFrames(), {star.get(), leave});
    parent.addChild(star);
    star->gotoAndPlay(1);
    return star;
}

}
