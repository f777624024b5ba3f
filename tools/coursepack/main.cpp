/*
 * Runs one of two jobs, chosen by the first argument. The index job reads a course list, checks it
 * against a skin folder and the recordings beside the list, and writes its output last, so a
 * failed check leaves the output file untouched. The pack job hands its four paths to a
 * PackBuilder.
 */
#include "coursepack/Checks.h"
#include "coursepack/CourseIndex.h"
#include "coursepack/Files.h"
#include "coursepack/PackBuilder.h"
#include "coursepack/Recordings.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace oru::coursepack;

    // Checking a picture needs an application, but no display.
    qputenv("QT_QPA_PLATFORM", "minimal");
    const QGuiApplication application(argc, argv);
    const QStringList words = QGuiApplication::arguments();
    try {
        // The size counts the program's own name, so three paths after "index" make five words.
        if (words.size() == 5 && words[1] == "index") {
            const Course course = readCourse(words[2]);
            checkCourse(course, SkinIndex(words[4]));
            Recordings(QFileInfo(words[2]).dir().filePath("recordings")).requireSaid(course);
            writeFile(words[3], QJsonDocument(indexOf(course)).toJson());
        } else if (words.size() == 6 && words[1] == "pack")
            PackBuilder(words[2], words[3], words[4], words[5]).build();
        else
            throw oru::Error("usage: coursepack index LIST OUT.cfg SKIN_FOLDER\n"
                             "       coursepack pack SOURCE.pack DATA_FOLDER SKIN_FOLDER PICTURE_LIBRARY");
    } catch (const oru::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
