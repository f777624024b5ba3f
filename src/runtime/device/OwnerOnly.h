#pragma once

#include <QString>

namespace oru::inline runtime {

/// Keeps a folder (0700) or a file (0600) of the data to its user alone, whatever the umask: a wider one is narrowed,
/// with a line in the log. Only the bits of others are taken away, so a read-only file stays read-only. Does nothing
/// to a path that is not there. The data folder and its lock are kept so by their claim (FolderClaim), a database and
/// its journal each time they are opened (Database::open).
void keepToOwner(const QString& path);

/// A folder that is this user's and that nobody else can reach.
bool isOwnersAlone(const QString& folder);

}
