#pragma once

#include "runtime/base/Random.h"
#include "runtime/skins/ClassSpace.h"
#include "runtime/sound/Sound.h"

namespace oru::exercise_types {

/// Plays the notes of a scale, as tiles are put down.
class MusicSoundManager final : public Object {
public:
    static constexpr unsigned NUMBER_OF_SOUND = 7;

    /// Throws when the loaded skins lack a note.
    MusicSoundManager()
    {
        for (const char* name : {"SE_C4", "SE_D4", "SE_E4", "SE_F4", "SE_G4", "SE_A4", "SE_B4", "SE_C5"})
            _notes.push_back(ClassSpace::instance().create<Sound>(name));
    }

    void playRandomKeySound() const { playKeySound(unsigned(randomFraction() * NUMBER_OF_SOUND)); }
    void playKeySound(unsigned note) const { _notes[note % NUMBER_OF_SOUND]->play(); }
    void playInvalidSound() const { _notes.back()->play(); }

private:
    std::vector<std::shared_ptr<Sound>> _notes;
};

}
