#pragma once

#include "runtime/base/Error.h"
#include "runtime/events/ErrorEvent.h"

#include <QByteArray>

namespace oru::inline runtime {

/// A file is there but may not be read.
class AccessError : public Error {
public:
    using Error::Error;
};

/// The file that an address names: a path in the application folder (a leading "/" and a "?..." part are
/// ignored), or a ":/..." resource built into the program.
QString assetPath(const QString& url);

/// What follows the last "." of the file that an address names, in lower case, so that "Cat.MP3" is an MP3 file like
/// "cat.mp3"; empty when there is none. Every choice by extension goes through it.
QString extensionOf(const QString& url);
/// Whether the address names a file with that extension, which is written in lower case: "mp3", "svg".
inline bool hasExtension(const QString& url, const QString& extension)
{
    return extensionOf(url) == extension;
}

/// The bytes of that file; throws an Error with the reason.
QByteArray readAsset(const QString& url);
/// The bytes of any file; throws an Error that names it.
QByteArray readFile(const QString& path);

/// The event that reports an error met while loading a file.
ErrorEvent loadFailure(const QString& url, const Error& error);

}
