#pragma once

#include "exercise/Controller.h"
#include "runtime/display/Clip.h"
#include "util/EventListenerManager.h"

namespace oru::exercise_types {

/// One question or answer of word matching.
class MatchCell final : public exercise::Controller {
public:
    enum Side { Left, Right };

    MatchCell(const std::shared_ptr<Clip>& clip, Side side, int itemIndex, QString itemId);

    /// Takes simple HTML, and shrinks it to fit.
    void setText(const QString& html);
    void setState(const QString& label) { skin->gotoAndStop(label); }
    void initState();
    void destroy() override;

    const std::shared_ptr<Clip> skin;
    const Side pos;
    /// The item's place on its page, the same for both its cells.
    const int index;
    const QString id;
    /// Where a line ends, on the page.
    QPointF point;

private:
    void onClick();

    bool _clicked = false;
    EventListenerManager _listeners;
};

}
