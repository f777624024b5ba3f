#pragma once

#include "runtime/db/Database.h"
#include "runtime/db/Record.h"

namespace oru::inline runtime {

inline const QString CREATED_AT = "created_at";
inline const QString UPDATED_AT = "updated_at";
inline const QString MARKED_FOR_DELETION = "marked_for_deletion";

/// Makes a kind's table when it is missing, and adds the columns that it lacks. Nothing is dropped or converted.
void bringTableUpToDate(Database& database, const RecordKind& kind);

}
