#pragma once

#include "runtime/base/Error.h"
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
    /// The key of a readable file whose value is of another kind than the key takes, or empty.
    QString key;

    /// A file of the application folder that a reader refused, with the key that it names.
    static LoadFailure ofFile(const QString& name, const Error& error)
    {
        const auto* wrongKind = dynamic_cast<const JsonKindError*>(&error);
        return {name, Reason::Unreadable, wrongKind ? wrongKind->key() : QString()};
    }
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
