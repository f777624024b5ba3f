#pragma once

#include "core/proxy/NamedProxy.h"

#include <QJsonValue>
#include <QRectF>

namespace oru::core {

/// The entry of oru-config.txt that its "mode" selects: addresses, database, splash time and design size.
class ConfigProxy final : public NamedProxy<ConfigProxy> {
public:
    static constexpr auto NAME = "ConfigProxy";

    /// Throws when the mode has no entry, the entry no design size or database, or a key that is read a value of
    /// another kind.
    explicit ConfigProxy(const QJsonValue& document);

    QString versioningURL() const { return text("versioningURL"); }
    QString resultUploadURL() const { return text("resultUploadURL"); }
    QString emailResultURL() const { return text("emailResultURL"); }
    QString networkStatusURL() const { return text("networkStatusURL"); }
    QString device() const { return text("device"); }
    bool useSDCardForStorage() const { return text("sdCardForStorage") == "sdcard"; }
    /// The path of the database. Its folder is made when missing.
    const QString& dbFile();
    /// Relative to the application folder.
    QString firstTimeDbPath() const;
    std::chrono::seconds loadingTime() const { return std::chrono::seconds(wholeNumber("loadingTime")); }
    QRectF skinSize() const { return _skinSize; }
    int dbLoggingLevel() const { return wholeNumber("dbLoggingLevel"); }

private:
    QString text(const QString& key) const { return _entry[key].toVariant().toString(); }
    int wholeNumber(const QString& key) const;

    QJsonValue _entry;
    QRectF _skinSize;
    QString _dbFile;
};

}
