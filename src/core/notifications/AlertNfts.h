#pragma once

#include "core/vo/UserVo.h"
#include "runtime/display/Node.h"
#include "runtime/mvc/Notification.h"

namespace oru::core {

struct AlertRequest;

/// The mark above a message box's title: good news has one of its own, so that it differs in shape from the rest.
enum class AlertMark { Info, Done };

/// The notifications of the alert service.
struct AlertNfts {
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.AlertMediator";

    enum Type { TYPE_OK, TYPE_OK_CANCEL, TYPE_OK_CANCEL_CUSTOMIZABLE, TYPE_GENERIC, TYPE_SECURITY_CODE };

    static constexpr Notice<AlertRequest> SHOW_ALERT{"com.vexa.learning.oru.mediator.AlertMediatorSHOW_ALERT"};
    static constexpr Notice<> DROP_VIEW{"com.vexa.learning.oru.mediator.AlertMediatorDROP_VIEW"};
};

/// One alert. Only the fields of its type are read.
struct AlertRequest {
    AlertNfts::Type type = AlertNfts::TYPE_OK;
    QString title;
    QString content;
    /// For TYPE_OK.
    AlertMark mark = AlertMark::Info;
    /// Called by OK of an OK/cancel box, which stays open.
    Callback<> onClose;
    QString okBtnText;
    QString cancelBtnText;
    /// A symbol to use in place of the usual OK/cancel box.
    QString boxSkin;
    /// The sender's own box, for TYPE_GENERIC.
    std::shared_ptr<Node> view;
    /// The teacher whose security code is asked for; `onComplete` gets the stored record when the code is right.
    UserPtr vo;
    Callback<const UserPtr&> onComplete;
};

}
