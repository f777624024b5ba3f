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
        /// Another program holds the file, and the start waits for it; nothing is damaged.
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
    /// Another program holds the database, named by its whole path, and the start waits until it is let go.
    static constexpr Notice<QString> DATABASE_HELD{"AppStartupPreloadCmdDATABASE_HELD"};
    static constexpr Notice<> DATABASE_LET_GO{"AppStartupPreloadCmdDATABASE_LET_GO"};
};

}
