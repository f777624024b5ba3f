/*
 * Derives column names from field names; each capital or digit after the first character gets its
 * own underscore, so "page12" gives "page_1_2".
 */
#include "runtime/db/Record.h"

namespace oru::inline runtime {

QString RecordKind::snakeCase(const QString& name)
{
    QString snake;
    for (const QChar character : name) {
        if (!snake.isEmpty() && (character.isUpper() || character.isDigit()))
            snake += '_';
        snake += character.toLower();
    }
    return snake;
}

}
