/*
 * Composes one square SVG from the words of a description. The words are read as a scene of two
 * things, as a counted group or as a single picture, in that order; each thing's file is then
 * looked up, and its inner markup is scaled and moved to its place in a common frame. The result
 * is decoded once before it is handed out, so that a picture which cannot be shown stops the
 * build.
 */
#include "coursepack/PictureMaker.h"

#include "coursepack/Files.h"
#include "runtime/base/Error.h"
#include "runtime/base/Json.h"
#include "runtime/display/Artwork.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace oru::coursepack {
namespace {

// The same 200 stands in the width, height and viewBox of FRAME, so they change together.
constexpr double SIDE = 200;
constexpr int LARGEST_COUNT = 9;

const QString FRAME = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                      R"(width="200" height="200" viewBox="0 0 200 200">%1</svg>)";

/// Where a thing goes, and where what it is in, on or under. The second is drawn over the first.
struct Scene {
    QRectF thing;
    QRectF ground;
};

// Each place has to be a square, since placed() scales by the width alone. All are centred on x =
// 100. In "on", the thing reaches down to 88 and the ground begins at 84, so they overlap a little
// and no gap shows.
const QHash<QString, Scene> SCENES = {
    {"in", {{46, 4, 108, 108}, {16, 32, 168, 168}}},
    {"on", {{57, 2, 86, 86}, {42, 84, 116, 116}}},
    {"under", {{50, 86, 100, 100}, {20, 30, 160, 160}}},
};

/// Centred rows. Things are equally large whatever their number up to six, so that size gives no count away.
QRectF placeInGroup(int index, int count)
{
    constexpr double STEP = SIDE / 3;
    constexpr double GAP = 2;
    const int columns = count <= 4 && count != 3 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    // A row that is not full is centred by itself. For index 4 of 5 there are 3 columns and 2
    // rows; row 1 holds 2 things, and the corner lies at 33.3 + 66.7 = 100 both across and down.
    const QPointF corner((SIDE - inRow * STEP) / 2 + index % columns * STEP, (SIDE - rows * STEP) / 2 + row * STEP);
    return QRectF(corner, QSizeF(STEP, STEP)).adjusted(GAP, GAP, -GAP, -GAP);
}

}

// _library is read through the member _libraryFolder, because the parameter has been moved from by
// then.
PictureMaker::PictureMaker(QString ownFolder, QString libraryFolder)
    : _ownFolder(std::move(ownFolder)), _libraryFolder(std::move(libraryFolder)),
      _library(parseJson(readFile(_libraryFolder + "/config/index.json")).toObject())
{}

QByteArray PictureMaker::draw(const QString& description) const
{
    QByteArray svg = FRAME.arg(arranged(description.split(' '))).toUtf8();
    // Whatever would fail in front of a child fails here instead.
    Artwork::decode(svg);
    return svg;
}

QString PictureMaker::arranged(const QStringList& words) const
{
    if (words.size() == 3 && SCENES.contains(words[1]))
        return placed(words[0], SCENES[words[1]].thing) + placed(words[2], SCENES[words[1]].ground);

    // toInt() gives 0 for a word that is no number, so "red apple" is looked up as one name. So is
    // "12 cat", whose count is too large for three rows of three.
    const int count = words.size() == 2 ? words[0].toInt() : 0;
    if (count < 1 || count > LARGEST_COUNT)
        return placed(words.join(' '), {0, 0, SIDE, SIDE});
    QString group;
    for (int i = 0; i < count; ++i)
        group += placed(words[1], placeInGroup(i, count));
    return group;
}

QString PictureMaker::placed(const QString& name, const QRectF& place) const
{
    // The \1 asks for a height written just like the width, and the leading digit from 1 to 9
    // rules out a division by zero below. Attributes of the svg tag itself are left behind.
    static const QRegularExpression square(R"(<svg\b[^>]*\bviewBox="0 0 ([1-9][\d.]*) \1"[^>]*>(.*)</svg>)",
                                           QRegularExpression::DotMatchesEverythingOption);
    const QString file = fileOf(name);
    const QRegularExpressionMatch svg = square.match(QString::fromUtf8(readFile(file)));
    if (!svg.hasMatch())
        throw Error(file + " needs a square viewBox that begins at 0 0");
    // A viewBox 50 wide in a place 100 wide is scaled by 2. The markup goes in last, so that a
    // "%1" within it is not taken for a placeholder.
    return QString("<g transform=\"translate(%1 %2) scale(%3)\">%4</g>")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width() / svg.captured(1).toDouble())
        .arg(svg.captured(2));
}

QString PictureMaker::fileOf(const QString& name) const
{
    const QDir own(_ownFolder);
    for (const QString& file : own.entryList({name + ".*"}, QDir::Files)) {
        // The filter also lets through "cat.big.svg" and, as it ignores case, "Cat.svg"; the
        // comparison keeps just the exact name.
        if (QFileInfo(file).completeBaseName() == name && hasExtension(file, "svg"))
            return own.filePath(file);
    }
    if (!_library.contains(name))
        throw Error("there is no picture \"" + name + '"');
    return _libraryFolder + "/assets/svg/" + _library[name]["unicode"].toString() + ".svg";
}

}
