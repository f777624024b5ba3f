#pragma once

#include "exercise_types/letter_rearranging/LetterPanel.h"

namespace oru::exercise_types {

/// One deal of a word: its shuffled letters above a row of empty slots, and the taps and drags between the two.
class LetterBoard final : public Container {
public:
    /// The arrow is shown above a tile while that touches a slot.
    LetterBoard(const QString& word, std::shared_ptr<Node> arrow);

    /// Ends the arranging and says whether the word is spelled. Equal letters may change places.
    bool judge(bool marksMistakes);

    Signal<> released;

private:
    /// A tile between its press and its release.
    struct Carried {
        LetterPanel::Tile tile;
        LetterPanel* row;
        bool hasMoved = false;
    };

    void onPress(const Event& event);
    void onMove();
    void onRelease();
    void drop(const Carried& carried);

    const QString _word;
    const std::shared_ptr<Node> _arrow;
    const std::shared_ptr<LetterPanel> _source;
    const std::shared_ptr<LetterPanel> _target;
    std::optional<Carried> _carried;
};

}
