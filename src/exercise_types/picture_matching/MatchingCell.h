#pragma once

#include "exercise/media/ImageControllerPro.h"
#include "exercise/media/item/SoundController.h"

#include <QJsonObject>

namespace oru::exercise_types {

/// One question or answer of picture matching: a picture, a sound, a word or a text.
class MatchingCell final : public Object, public IDestroyable {
public:
    enum Type { TYPE_IMG, TYPE_SND, TYPE_WORDS, TYPE_TEXT };
    enum Side { SIDE_UP, SIDE_DOWN };

    /// Words and texts have a colour slot; pictures and sounds have none.
    MatchingCell(Type type, const QJsonObject& content, Side row, int item, std::optional<int> colorSlot);

    void checkStopSound();
    /// Only a picture has looks of its own.
    void showPicture(const QString& label);
    void destroy() override;

    const Type myType;
    const Side side;
    /// The index of its item.
    const int cellNum;
    const std::optional<int> lineColor;
    const std::shared_ptr<Clip> viewComponent;
    /// The colour index that the cell's line has taken.
    std::optional<int> lineCount;
    /// Where a line ends, in the match area.
    QPointF drawPoint;

private:
    void setPicture(const QString& path);
    void setText(const QString& text);

    std::optional<exercise::ImageControllerPro> _picture;
    std::optional<exercise::item::SoundController> _sound;
    EventListenerManager _listeners;
};

}
