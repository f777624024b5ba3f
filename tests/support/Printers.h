/*
 * Lets a failed check show Qt values as text: the macro makes a PrintTo for each type out of its
 * QDebug form, and the stream operator writes a QString as it is.
 */
#pragma once

#include <QDebug>
#include <QJsonObject>
#include <QRectF>

#include <ostream>

// Readable failure messages for Qt's value types.

#define ORU_PRINT_WITH_QDEBUG(Type)                                                                                    \
    inline void PrintTo(const Type& value, std::ostream* out)                                                          \
    {                                                                                                                  \
        *out << qUtf8Printable(QDebug::toString(value));                                                               \
    }

// These stay in the global namespace, that of the Qt types, because googletest finds PrintTo
// through the namespace of its argument.
ORU_PRINT_WITH_QDEBUG(QString)
ORU_PRINT_WITH_QDEBUG(QByteArray)
ORU_PRINT_WITH_QDEBUG(QPointF)
ORU_PRINT_WITH_QDEBUG(QSizeF)
ORU_PRINT_WITH_QDEBUG(QRectF)
ORU_PRINT_WITH_QDEBUG(QColor)
ORU_PRINT_WITH_QDEBUG(QDateTime)
ORU_PRINT_WITH_QDEBUG(QVariant)
ORU_PRINT_WITH_QDEBUG(QJsonValue)
ORU_PRINT_WITH_QDEBUG(QJsonObject)

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << qUtf8Printable(text);
}
