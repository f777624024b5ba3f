/*
 * Turns asset addresses into paths, bytes and failure events, with the error's class carrying the
 * reason from readAsset to loadFailure.
 */
#include "runtime/assets/AssetFile.h"

#include "runtime/device/Host.h"

#include <QFile>
#include <QFileInfo>

namespace oru::inline runtime {

QString assetPath(const QString& url)
{
    // The query is cut off first: "img/a.svg?v=2" becomes "img/a.svg" under the application
    // folder.
    const QString path = url.section('?', 0, 0);
    return path.startsWith(":/") ? path : Host::current().folders().application + '/' + path;
}

QString extensionOf(const QString& url)
{
    return QFileInfo(url.section('?', 0, 0)).suffix().toLower();
}

QByteArray readAsset(const QString& url)
{
    QFile file(assetPath(url));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    // A file that exists but did not open is told apart from a missing one, so that loadFailure
    // can report SECURITY_ERROR.
    if (QFileInfo(file).isFile())
        throw AccessError(file.errorString());
    throw Error("no such file");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot read " + path);
    return file.readAll();
}

ErrorEvent loadFailure(const QString& url, const Error& error)
{
    const bool isDenied = dynamic_cast<const AccessError*>(&error);
    return {isDenied ? ErrorEvent::SECURITY_ERROR : ErrorEvent::IO_ERROR, url, error.message()};
}

}
