/*
 * Three notices without a body, which QuitCmd inherits and so can name unqualified.
 */
#pragma once

#include "runtime/mvc/Notification.h"

namespace oru::core {

/// The requests that QuitCmd takes.
struct QuitNfts {
    static constexpr Notice<> WANT_TO_QUIT{"QuitCmdWANT_TO_QUIT"};
    static constexpr Notice<> QUIT{"QuitCmdQUIT"};
    // Counts a use; it does not quit.
    static constexpr Notice<> EXITING{"QuitCmdEXITING"};
};

}
