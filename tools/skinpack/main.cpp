/*
 * Compiles a skin folder into one .pak file. The whole skin is compiled before the output is
 * opened, so a mistake in it leaves an earlier .pak as it was. Wrong usage returns 2, a failure 1.
 */
#include "skinpack/SkinCompiler.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: skinpack FOLDER OUT.pak FOLDER_OF_BUILT_FILES\n", stderr);
        return 2;
    }
    // Reading an SVG picture needs the font database, which needs an application but no display.
    qputenv("QT_QPA_PLATFORM", "minimal");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try {
        const QByteArray pak = oru::skinpack::SkinCompiler(arguments[3]).compile(arguments[1]).toPak();
        QSaveFile output(arguments[2]);
        // QSaveFile puts the new file in place only on commit, so a short write does not replace
        // the old one.
        if (!output.open(QIODevice::WriteOnly) || output.write(pak) != pak.size() || !output.commit())
            throw oru::Error("cannot write " + arguments[2]);
    } catch (const oru::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
