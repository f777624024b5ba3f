/*
 * Picks the entry of the configuration document that its mode names and answers from it. The
 * constructor checks kinds before it reads a value and throws on an unusable entry, so a finished
 * object has a design size and a database name. The database path is worked out at the first call
 * of dbFile() and then kept.
 */
#include "core/proxy/ConfigProxy.h"

#include "runtime/base/Json.h"
#include "runtime/device/Host.h"
#include "runtime/log/Logger.h"

#include <QDir>

namespace oru::core {
namespace {

constexpr Logger logger("ConfigProxy");

using enum JsonKind;

constexpr JsonKey FILE_KEYS[] = {{"mode", Text}, {"env", Object}};
// The keys of the chosen entry that something reads; "networkStatusURL" and "device" are read by nothing.
constexpr JsonKey ENTRY_KEYS[] = {
    {"versioningURL", Text},    {"resultUploadURL", Text}, {"emailResultURL", Text},         {"dbFileName", Text},
    {"sdCardForStorage", Text}, {"firstTimeDb", Text},     {"loadingTime", TextOrNumber},    {"skin", Object},
    {"skin/width", Number},     {"skin/height", Number},   {"dbLoggingLevel", TextOrNumber},
};

}

ConfigProxy::ConfigProxy(const QJsonValue& document)
{
    checkKinds(document, FILE_KEYS);
    const QString mode = document["mode"].toString();
    logger.info("configuration mode {0}", mode);
    _entry = document["env"][mode];
    // A mode that "env" lacks yields an undefined value, which is no object either and so ends
    // here.
    if (!_entry.isObject())
        throw IllegalStateError("config mode " + mode + " is not found!");
    checkKinds(_entry, ENTRY_KEYS, "env/" + mode);

    const QJsonValue skin = _entry["skin"];
    _skinSize = QRectF(0, 0, skin["width"].toDouble(), skin["height"].toDouble());
    logger.info("skin size: {0}, {1}", _skinSize.width(), _skinSize.height());
    // A missing width or height reads as 0, and a rectangle with a side of 0 or less is empty.
    // Scaling divides by these sides, so neither may be 0.
    if (_skinSize.isEmpty() || text("dbFileName").isEmpty())
        throw Error("config mode " + mode + " needs \"skin\" and \"dbFileName\"");
}

const QString& ConfigProxy::dbFile()
{
    // Empty means not yet worked out; the finished path holds at least a "/", so the folder is
    // made and logged once.
    if (_dbFile.isEmpty()) {
        const Folders folders = Host::current().folders();
        const QString folder = useSDCardForStorage() ? folders.user + "/oru" : folders.storage;
        QDir().mkpath(folder);
        _dbFile = folder + '/' + text("dbFileName");
        logger.info("use sd card for storage: {0}, dbFile: {1}", useSDCardForStorage(),
                    QDir::toNativeSeparators(_dbFile));
    }
    return _dbFile;
}

QString ConfigProxy::firstTimeDbPath() const
{
    const QString path = text("firstTimeDb");
    return path.isEmpty() ? "migrations/firstTimeDb.db" : path;
}

int ConfigProxy::wholeNumber(const QString& key) const
{
    // Takes the leading digits only: "3 sec" gives 3 and 2.5 gives 2, while a missing key, "-3" or
    // a number too large for int gives 0.
    const QString value = text(key).trimmed();
    return QStringView(value.begin(), std::ranges::find_if_not(value, [](QChar c) { return c.isDigit(); })).toInt();
}

}
