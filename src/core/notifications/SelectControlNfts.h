#pragma once

#include "core/vo/ListItem.h"
#include "runtime/base/Callback.h"
#include "runtime/mvc/Notification.h"

namespace oru::core {

struct SelectRequest;

/// The notifications of the pick list.
struct SelectControlNfts {
    static constexpr auto NAME = "com.vexa.learning.oru.mediator.SelectControlMediator";

    enum ListType { TYPE_SINGLE_SELECT };

    static constexpr Notice<SelectRequest> SHOW_SELECT{
        "com.vexa.learning.oru.mediator.SelectControlMediatorSHOW_SELECT"};
    static constexpr Notice<> HIDE_SELECT{"com.vexa.learning.oru.mediator.SelectControlMediatorHIDE_SELECT"};
};

/// One pick list.
struct SelectRequest {
    SelectControlNfts::ListType listType = SelectControlNfts::TYPE_SINGLE_SELECT;
    ListItems data;
    /// The row that is ticked at first; -1 for none.
    int selectedIndex = -1;
    /// Gets the chosen item and its row, before the list closes.
    Callback<const ListItem&, int> onSelect;
    Callback<> onCancel;
    QString title;
};

}
