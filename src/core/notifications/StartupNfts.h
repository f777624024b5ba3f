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
        /// Another program kept the file for longer than the start-up waits; nothing is damaged.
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
};

}
