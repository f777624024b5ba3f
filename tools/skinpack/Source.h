#pragma once

#include "runtime/base/Error.h"

#include <QMap>

#include <vector>

namespace oru::skinpack {

/// An element of a skin's XML, as it was written.
struct Source {
    QString tag;
    QMap<QString, QString> attributes;
    QString text;
    std::vector<Source> children;
    QString file;
    qint64 line = 0;

    static Source read(const QString& file);
};

/// A mistake in a skin, with its place.
class SkinError : public Error {
public:
    SkinError(const Source& place, const QString& message)
        : Error(QString("%1:%2: %3").arg(place.file).arg(place.line).arg(message))
    {}
};

}
