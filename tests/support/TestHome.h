#pragma once

#include "runtime/device/Host.h"

#include <QTemporaryDir>

namespace oru::test {

/// Temporary folders for one test. Its application folder shows the built one, and can be changed freely.
class TestHome {
public:
    TestHome();

    /// The build folder, which holds app/, fixtures/ and screenshots/.
    static QString buildFolder();
    /// A file that the build made from tests/fixtures.
    static QByteArray fixture(const QString& name);
    /// The permission bits of a file or folder, 0 where there is none.
    static unsigned modeOf(const QString& path);

    Folders folders() const;

    /// Paths are relative to the application folder.
    QByteArray read(const QString& path) const;
    void write(const QString& path, const QByteArray& bytes);
    void remove(const QString& path);
    /// The paths of the files that match a pattern like "exdata/level0-*/*.svg", in which "*" stands for any part of
    /// one name.
    QStringList find(const QString& pattern) const;

private:
    void unshareFoldersOf(const QString& path);

    QTemporaryDir _root;
};

}
