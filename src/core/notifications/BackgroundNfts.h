#pragma once

#include "runtime/mvc/Notification.h"

#include <QPointF>

namespace oru::core {

/// The notifications of the background.
struct BackgroundNfts {
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.BackgroundMediator";

    enum Type { TYPE_NORMAL = 1, TYPE_REPORT = 2 };

    static constexpr Notice<Type> SWITCH_BACKGOURND{
        "com.vexa.learning.oru.mediator.BackgroundMediatorSWITCH_BACKGOURND"};
    static constexpr Notice<bool> SWITCH_LOGO_VISIBILITY{
        "com.vexa.learning.oru.mediator.BackgroundMediatorSWITCH_LOGO"};
};

/// What the report list asks of the background's mediator: retrieveMediator<IBackground>(BackgroundNfts::NAME).
class IBackground {
public:
    virtual ~IBackground() = default;
    /// The screen point just below the header of the report background.
    virtual QPointF reportListStartingPos() = 0;
};

}
