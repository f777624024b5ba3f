#pragma once

#include "runtime/mvc/Notification.h"

#include <QString>

namespace oru::core {

/// A file without which start-up cannot go on.
struct LoadFailure {
    /// As the teacher is to see it: the database with its whole path, a file of the application folder by name.
    QString file;
    enum class Reason {
        Unreadable,
        /// Another program kept the file for longer than the start-up waits; nothing is damaged.
        Busy,
        /// The database or its folder takes no writes, so no result could be saved.
        NotWritable,
    };
    Reason reason = Reason::Unreadable;
};

/// What the loading of the start-up files announces.
struct StartupNfts {
    static constexpr Notice<> LOAD_MININUM_CONFIGS_DONE{"AppStartupPreloadCmdLOAD_MININUM_CONFIGS_DONE"};
    static constexpr Notice<LoadFailure> LOAD_FAILED{"AppStartupPreloadCmdLOAD_FAILED"};
};

}
