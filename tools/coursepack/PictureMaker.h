#pragma once

#include <QJsonObject>
#include <QRectF>

namespace oru::coursepack {

/// Draws the square SVG pictures that packs ask for: "cat", "3 cat" or "cat under table".
class PictureMaker {
public:
    /// A name is looked for among the course's own SVG files first, and then in the emoji library.
    PictureMaker(QString ownFolder, QString libraryFolder);

    /// Throws an Error for what it cannot draw.
    QByteArray draw(const QString& description) const;

private:
    QString arranged(const QStringList& words) const;
    QString placed(const QString& name, const QRectF& place) const;
    QString fileOf(const QString& name) const;

    QString _ownFolder;
    QString _libraryFolder;
    QJsonObject _library;
};

}
