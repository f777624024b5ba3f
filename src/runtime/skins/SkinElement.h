#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

namespace oru::inline runtime {

/// One element of a skin with its templates expanded: what a .pak file holds. See docs/architecture.md.
struct SkinElement {
    QString tag;
    QMap<QString, QString> attributes;
    /// The text of a field, or the bytes of a picture or sound.
    QByteArray data;
    std::vector<SkinElement> children;

    bool has(const QString& name) const { return attributes.contains(name); }
    QString text(const QString& name) const { return attributes.value(name); }
    bool flag(const QString& name) const { return text(name) == "true"; }
    double number(const QString& name, double otherwise = 0) const
    {
        return has(name) ? text(name).toDouble() : otherwise;
    }

    QByteArray toPak() const;
    /// Throws an Error when the bytes are not a whole, undamaged .pak file.
    static SkinElement fromPak(const QByteArray& bytes);
    /// Tells .pak files apart without reading them; empty for other bytes.
    static QByteArray pakDigest(const QByteArray& bytes);
};

}
