/*
 * Names the steps that a sound or a picture goes through as event types; the constructor fixes the
 * bubbling, so that a sender chooses just the type.
 */
#pragma once

#include "runtime/events/Event.h"

namespace oru::exercise {

/// What a sound or picture controller reports. It bubbles up from the view.
class TestElementEvent : public Event {
public:
    static constexpr EventType LOAD_SOUND_START = "LOAD_SOUND_START";
    // SoundController sends this before it plays by itself, so it comes ahead of PLAY_SOUND_START.
    static constexpr EventType LOAD_SOUND_COMPLETE = "LOAD_SOUND_COMPLETE";
    static constexpr EventType PLAY_SOUND_START = "PLAY_SOUND_START";
    // Follows every stop() of SoundController, not just the natural end of a sound.
    static constexpr EventType PLAY_SOUND_COMPLETE = "PLAY_SOUND_COMPLETE";
    static constexpr EventType LOAD_SOUND_ERROR = "LOAD_SOUND_ERROR";
    static constexpr EventType LOAD_IMAGE_START = "LOAD_IMAGE_START";
    static constexpr EventType LOAD_IMAGE_COMPLETE = "LOAD_IMAGE_COMPLETE";
    static constexpr EventType LOAD_IMAGE_ERROR = "LOAD_IMAGE_ERROR";
    static constexpr EventType SHOW_IMAGE_COMPLETE = "SHOW_IMAGE_COMPLETE";

    explicit TestElementEvent(EventType type) : Event(type, true) {}
};

}
