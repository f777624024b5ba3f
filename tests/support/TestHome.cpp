/*
 * Gives a test an application folder of its own in a temporary place, without copying: it starts
 * as links to the entries of the built one. Reading follows the links. Writing and removing first
 * turn the linked folders on the way into real ones, so a change stays within this home.
 */
#include "support/TestHome.h"

#include "runtime/assets/AssetFile.h"
#include "runtime/base/Error.h"

#include <QDir>

#include <sys/stat.h>

namespace oru::test {
namespace {

// Links the top level only, as a link to a folder brings along all below it.
void linkEntries(const QString& from, const QString& into)
{
    QDir().mkpath(into);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::link(entry.absoluteFilePath(), into + '/' + entry.fileName());
}

}

TestHome::TestHome()
{
    linkEntries(buildFolder() + "/app", folders().application);
    QDir().mkpath(folders().user);
}

QString TestHome::buildFolder()
{
    return ORU_BUILD_DIR;
}

QByteArray TestHome::fixture(const QString& name)
{
    return readFile(buildFolder() + "/fixtures/" + name);
}

unsigned TestHome::modeOf(const QString& path)
{
    struct stat status {};
    // Keeps the permission bits with set-id and sticky, and gives 0 when the path cannot be
    // examined.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

Folders TestHome::folders() const
{
    return {_root.filePath("app"), _root.filePath("storage"), _root.filePath("user")};
}

QByteArray TestHome::read(const QString& path) const
{
    return readFile(folders().application + '/' + path);
}

void TestHome::write(const QString& path, const QByteArray& bytes)
{
    // The file may be a link, and opening it would write through to its target.
    remove(path);
    QFile file(folders().application + '/' + path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error("cannot write " + path);
}

void TestHome::remove(const QString& path)
{
    unshareFoldersOf(path);
    QFile::remove(folders().application + '/' + path);
}

QStringList TestHome::find(const QString& pattern) const
{
    // Goes one folder level at a time, so each part of the pattern may have wildcards and matches
    // names within one level.
    QStringList found{""};
    for (const QString& step : pattern.split('/')) {
        QStringList next;
        for (const QString& path : found) {
            const QDir folder(folders().application + '/' + path);
            for (const QString& name : folder.entryList({step}, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
                next.append(path.isEmpty() ? name : path + '/' + name);
        }
        found = next;
    }
    return found;
}

// A linked folder becomes a real one full of links, so that nothing is ever written into the build.
void TestHome::unshareFoldersOf(const QString& path)
{
    QString folder = folders().application;
    // For "a/b/c.txt", a is unshared first; b is then a link inside it and is unshared in turn.
    // The file itself stays a link.
    for (const QString& name : QFileInfo(path).path().split('/')) {
        folder += '/' + name;
        if (const QString shared = QFileInfo(folder).symLinkTarget(); !shared.isEmpty()) {
            QFile::remove(folder);
            linkEntries(shared, folder);
        }
    }
    QDir().mkpath(folder);
}

}
