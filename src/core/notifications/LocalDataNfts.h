/*
 * Announces changes in the stored data, with what a listener needs to follow them: the id of a
 * deleted teacher, the record of an updated one, or the configuration.
 */
#pragma once

#include "core/vo/AppConfigVo.h"
#include "core/vo/UserVo.h"
#include "runtime/mvc/Notification.h"

namespace oru::core {

/// What the data store announces.
struct LocalDataNfts {
    // Has no body.
    static constexpr Notice<> DB_SETUP_DONE{"AbstractLocalDataProxyDB_SETUP_DONE"};
    /// The teacher's id.
    static constexpr Notice<int> USER_DELETED{"AbstractLocalDataProxyUSER_DELETED"};
    static constexpr Notice<UserPtr> USER_UPDATED{"AbstractLocalDataProxyUSER_UPDATED"};
    static constexpr Notice<AppConfigPtr> RESULT_DISPAY_MODE_UPDATED{
        "AbstractLocalDataProxyRESULT_DISPAY_MODE_UPDATED"};
};

}
