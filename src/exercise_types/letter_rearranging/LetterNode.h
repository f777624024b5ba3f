#pragma once

#include "runtime/display/Clip.h"
#include "runtime/skins/ClassSpace.h"

namespace oru::exercise_types {

/// One letter tile.
class LetterNode final : public Container {
public:
    /// The frames of a letter's symbol. A placed letter looks like a normal one, so that a check in a test gives
    /// nothing away; only practice marks the wrong ones.
    enum Look { Placed = 1, Wrong, Normal };

    /// "A" for a capital, and "aa" for anything else.
    static QString symbolOf(QChar character)
    {
        return character.toLower() > character ? QString(character) : QString(2, character.toLower());
    }

    /// Throws when the skins have no tile for the character.
    explicit LetterNode(QChar character)
        : value(character), _letter(ClassSpace::instance().create<Clip>(symbolOf(character)))
    {
        addChild(_letter);
        setMouseChildren(false);
        setUseHandCursor(true);
        setLook(Normal);
    }

    void setLook(Look look) { _letter->gotoAndStop(look); }

    const QChar value;
    /// The slot that holds the tile, or that it was taken from.
    int slot = 0;

private:
    const std::shared_ptr<Clip> _letter;
};

}
