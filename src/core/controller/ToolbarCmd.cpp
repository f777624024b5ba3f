/*
 * Translates the three launch requests into SWITCH_VIEW with a page index, so that the toolbar
 * need not know the indexes. Other notifications are ignored.
 */
#include "core/controller/ToolbarCmd.h"

#include "core/notifications/AppNfts.h"

namespace oru::core {

void ToolbarCmd::execute(const Notification& notification)
{
    if (notification.is(LAUNCH_SETTING))
        send(AppNfts::SWITCH_VIEW, AppNfts::SETTING_PAGE_INDEX);
    else if (notification.is(LAUNCH_TEST))
        send(AppNfts::SWITCH_VIEW, AppNfts::ASSESSMENT_MAIN_PAGE_INDEX);
    else if (notification.is(LAUNCH_REPORT))
        send(AppNfts::SWITCH_VIEW, AppNfts::REPORT_LIST_VIEW_INDEX);
}

}
