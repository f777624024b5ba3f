#pragma once

#include "support/TestHome.h"

#include <QJsonArray>
#include <QJsonObject>

namespace oru::test {

/// Writes a small course into a test's home, in place of the shipped one.
class TestCourse {
public:
    /// The exercises of each pack of one level.
    using Level = std::vector<QJsonArray>;

    explicit TestCourse(TestHome& home) : _home(home) {}

    /// Level n has the code "Ln" and the name "级别n", unless `codes` gives the codes. Exercises are numbered as they
    /// are written.
    void write(const std::vector<Level>& levels, const QStringList& codes = {});
    /// One level with one pack.
    void writePack(const QJsonArray& exercises) { write({Level{exercises}}); }
    /// Six levels with one pack of five exercises each, whose questions read "Level 2, exercise 0".
    void writeLadder(const QStringList& codes = {});
    void setPracticeMode(bool isOn);

    /// These write a file and give its path as a pack names it. A picture is a disc of the colour.
    QString picture(const QString& color);
    QString sound(const QString& name);

    static QString packFile(int level, int pack = 0);
    static QJsonObject exercise(const QString& showForm, const QString& module, const QJsonArray& questions,
                                QJsonObject params = {});
    /// A multiple-choice question. An option is a text or a picture's path, and a key begins with "*".
    static QJsonObject question(const QJsonObject& stem, const QStringList& options);
    /// A multiple-choice exercise with one question.
    static QJsonObject choice(const QString& text, const QStringList& options = {"no", "*yes", "never", "not"});

private:
    TestHome& _home;
};

}
