#include "Samples.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Pointer.h"

namespace oru::test {
namespace {

constexpr Device SMALL{Device::Android, {1024, 768}};
constexpr Device LARGE{Device::Android, {2048, 1536}};
const QStringList COLOURS{"red", "green", "lightsalmon", "blue"};

using Nodes = std::vector<std::shared_ptr<Node>>;

std::shared_ptr<Node> nearest(const Node& to, const Nodes& candidates)
{
    std::shared_ptr<Node> found;
    double distance = std::numeric_limits<double>::infinity();
    for (const auto& candidate : candidates) {
        const double gap = QLineF(candidate->stageBounds().center(), to.stageBounds().center()).length();
        if (candidate.get() != &to && gap < distance)
            std::tie(found, distance) = std::tuple(candidate, gap);
    }
    return found;
}

template <class List>
Nodes nodesOf(const List& list)
{
    return {list.begin(), list.end()};
}

Nodes options(const TestApp& app)
{
    return app.find<Container>("select")->children();
}

/// What has done what a tap on it does.
enum Acted { None, Control, Neighbour, Both };

void PrintTo(Acted acted, std::ostream* out)
{
    constexpr const char* names[] = {"nothing", "the control", "its neighbour", "both"};
    *out << names[acted];
}

/// One kind of control that answers, moves on, plays or is moved by a tap.
struct Kind {
    const char* name;
    QJsonObject (*sample)(TestCourse&);
    bool isPractice;
    /// The control tried, and the others of its page among which its nearest neighbour is found.
    std::shared_ptr<Node> (*control)(const TestApp&);
    Nodes (*neighbours)(const TestApp&);
    /// The page's sound button, which plays "clue"; none where the control is that button.
    const char* speaker;
    /// A tile follows the finger, so that a slip past the bound is a drag, not a tap.
    bool isCarried;
    Acted (*judge)(QuizRig&, const Node& control, const Node& neighbour);
};

/// Judges the control and its neighbour each by its own sign.
template <bool (*controlActed)(const QuizRig&, const Node&), bool (*neighbourActed)(const QuizRig&, const Node&)>
Acted bySigns(QuizRig& app, const Node& control, const Node& neighbour)
{
    return Acted(int(controlActed(app, control)) | int(neighbourActed(app, neighbour)) << 1);
}

QJsonObject pictureChoice(TestCourse& course)
{
    QStringList pictures;
    for (const QString& colour : COLOURS)
        pictures.append(course.picture(colour));
    // The key is the last of the row, the farthest from the first option, which is tried.
    pictures.back().prepend('*');
    return TestCourse::exercise("multi_choice", "IM2_IA_VAIM",
                                {TestCourse::question({{"sound", course.sound("clue")}}, pictures)});
}

bool isAnswered(const QuizRig&, const Node& option)
{
    return dynamic_cast<const Clip&>(option).currentLabel() == "wrong";
}

bool playedTheClue(const QuizRig& app, const Node&)
{
    return timesPlayed(app, "clue") > 0;
}

bool isHeld(const QuizRig&, const Node& cell)
{
    return dynamic_cast<const Clip&>(cell).currentLabel() == "down";
}

bool hasEnded(const QuizRig& app, const Node&)
{
    return !app.results.empty();
}

bool isPlaced(const QuizRig& app, const Node& tile)
{
    const auto placed = app.isShown("dstLetterPanel") ? nodesOf(letterTiles(app, "dstLetterPanel"))
                                                      : nodesOf(wordTiles(app, "sortedPanel"));
    return std::ranges::any_of(placed, [&](const auto& node) { return node.get() == &tile; });
}

/// A held picture shows nothing, so a word of the other row, in a column of neither, is tapped: the line that it then
/// draws ends at the picture that was held.
Acted heldPicture(QuizRig& app, const Node& control, const Node& neighbour)
{
    const auto area = app.find<Container>("matchContainer");
    const auto isApart = [&](const Node& cell) {
        return std::abs(cell.x() - control.x()) > 1 && std::abs(cell.x() - neighbour.x()) > 1;
    };
    for (int i = 0; i < 4; ++i) {
        if (const auto other = area->child(QString("up%1").arg(i)); isApart(*other)) {
            tapCalmly(app, other);
            break;
        }
    }
    Graphics& lines = std::dynamic_pointer_cast<Container>(area->children().back())->graphics();
    const auto endsAt = [&](const Node& cell) {
        const QRectF span = lines.bounds();
        return !lines.isEmpty() && std::min(std::abs(span.left() - cell.x()), std::abs(span.right() - cell.x())) < 8;
    };
    return Acted(int(endsAt(control)) | int(endsAt(neighbour)) << 1);
}

std::shared_ptr<Node> firstCell(const TestApp& app)
{
    return app.find<Container>("optionContainer")->children().front();
}

Nodes cells(const TestApp& app)
{
    return app.find<Container>("optionContainer")->children();
}

const Kind KINDS[] = {
    {"Option", pictureChoice, true, [](const TestApp& app) { return options(app).front(); }, options, "stem/recording",
     false, bySigns<isAnswered, isAnswered>},
    {"SoundButton", pictureChoice, true, [](const TestApp& app) { return app.findShown("stem/recording"); }, options,
     nullptr, false, bySigns<playedTheClue, isAnswered>},
    {"NextButton", [](TestCourse&) { return wordMatching(textPairs(4)); }, false,
     [](const TestApp& app) { return app.findShown("nextQueston"); }, cells, nullptr, false, bySigns<hasEnded, isHeld>},
    {"WordCell",
     [](TestCourse& course) {
         QJsonArray heard = textPairs(4);
         heard[0] = item({{"text", "red"}, {"sound", course.sound("clue")}}, text("红色"));
         return wordMatching(heard, "MAT_LISTEN");
     },
     true, firstCell, cells, "stem/playbtn", false, bySigns<isHeld, isHeld>},
    {"PictureCell", [](TestCourse& course) { return pictureMatching(colourPairs(course)); }, true,
     [](const TestApp& app) { return app.findShown("down0"); },
     [](const TestApp& app) {
         return Nodes{app.findShown("down1"), app.findShown("down2"), app.findShown("down3")};
     },
     nullptr, false, heldPicture},
    {"LetterTile",
     [](TestCourse& course) {
         return spellings({"abcdef"}, "LR_IA_VS", {{"sound", course.sound("clue")}});
     },
     true, [](const TestApp& app) -> std::shared_ptr<Node> { return letterTiles(app, "srcLetterPanel").front(); },
     [](const TestApp& app) { return nodesOf(letterTiles(app, "srcLetterPanel")); }, "stem/recording", true,
     bySigns<isPlaced, isPlaced>},
    {"WordTile", [](TestCourse&) { return sentences({"it|is|red|and|round|."}); }, true,
     [](const TestApp& app) -> std::shared_ptr<Node> { return wordTiles(app, "unsortedPanel").front(); },
     [](const TestApp& app) { return nodesOf(wordTiles(app, "unsortedPanel")); }, nullptr, true,
     bySigns<isPlaced, isPlaced>},
};

void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

/// Where a finger goes down and comes up, worked out on the page as it stands.
struct Stroke {
    QPointF from;
    QPointF to;
};

/// The places that a gesture is made of, in stage pixels.
struct Places {
    QRectF control;
    QRectF neighbour;
    std::optional<QPointF> speaker;
    /// The way from the control to its neighbour, along one axis.
    QPointF towards;
    /// 3 pixels inside the control on the side of its neighbour, and inside the neighbour on the other side.
    QPointF edge;
    QPointF neighbourEdge;
    /// How far a press may slip and still be a tap.
    double slip;
};

struct Gesture {
    const char* name;
    std::optional<Stroke> (*stroke)(const Places&);
    bool tapsTheControl;
    /// A slip past the bound, which drags a tile instead.
    bool drags;
};

const Gesture GESTURES[] = {
    {"from the control onto its neighbour",
     [](const Places& at) {
         return std::optional(Stroke{at.control.center(), at.neighbour.center()});
     },
     false, true},
    {"from the speaker onto the control",
     [](const Places& at) {
         return at.speaker ? std::optional(Stroke{*at.speaker, at.control.center()}) : std::nullopt;
     },
     false, false},
    {"from the control onto the speaker",
     [](const Places& at) {
         return at.speaker ? std::optional(Stroke{at.control.center(), *at.speaker}) : std::nullopt;
     },
     false, true},
    {"from its edge by a slip within the bound",
     [](const Places& at) {
         return std::optional(Stroke{at.edge, at.edge + at.towards * (at.slip - 0.5)});
     },
     true, false},
    {"from its edge past the bound onto its neighbour",
     [](const Places& at) {
         const double length = std::max(QPointF::dotProduct(at.neighbourEdge - at.edge, at.towards), at.slip + 1);
         return std::optional(Stroke{at.edge, at.edge + at.towards * length});
     },
     false, true},
    {"from its edge past the bound and still on it",
     [](const Places& at) {
         return std::optional(Stroke{at.edge, at.edge - at.towards * (2 * at.slip + 1)});
     },
     true, true},
};

/// The point 3 pixels inside a rectangle, in the middle of the side that the way points to.
QPointF insideSide(const QRectF& rect, QPointF way)
{
    return rect.center() + QPointF(way.x() * (rect.width() / 2 - 3), way.y() * (rect.height() / 2 - 3));
}

Places placesOn(const TestApp& app, const Kind& kind)
{
    const auto control = kind.control(app);
    Places at{.control = control->stageBounds(), .neighbour = nearest(*control, kind.neighbours(app))->stageBounds()};
    if (kind.speaker)
        at.speaker = app.find(kind.speaker)->stageBounds().center();
    const QPointF way = at.neighbour.center() - at.control.center();
    at.towards =
        std::abs(way.x()) >= std::abs(way.y()) ? QPointF(way.x() > 0 ? 1 : -1, 0) : QPointF(0, way.y() > 0 ? 1 : -1);
    at.edge = insideSide(at.control, at.towards);
    at.neighbourEdge = insideSide(at.neighbour, -at.towards);
    at.slip = Pointer::wobbleRadius(app.stage().size());
    return at;
}

struct Taps : testing::TestWithParam<Kind> {
    const Kind& kind = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, Taps, testing::ValuesIn(KINDS), testing::PrintToStringParamName());

// A press and a release on one control make its tap, with the slip that the screen allows: a finger that slid onto it
// from elsewhere, or off it onto another, chose nothing. A tile is carried instead, so that a slip past the bound is a
// drag of the tile that was pressed.
TEST_P(Taps, AControlAnswersOnlyAPressAndAReleaseOnIt)
{
    for (const Device device : {SMALL, LARGE}) {
        QuizRig app(device);
        app.course.setPracticeMode(kind.isPractice);
        for (const Gesture& gesture : GESTURES) {
            if (gesture.drags && kind.isCarried)
                continue;
            app.results.clear();
            app.show(kind.sample(app.course));
            // Until the page's own sound has been heard.
            app.wait(3s);
            if (kind.speaker)
                app.waitUntil([&] { return app.isShown(kind.speaker); });
            app.host.playedSounds.clear();
            const Places at = placesOn(app, kind);
            const auto stroke = gesture.stroke(at);
            if (!stroke)
                continue;
            SCOPED_TRACE(testing::Message() << device.label() << ", " << gesture.name);
            const auto control = kind.control(app);
            const auto neighbour = nearest(*control, kind.neighbours(app));
            app.press(stroke->from);
            app.moveTo(stroke->to);
            app.release(stroke->to);
            app.wait(1s);
            EXPECT_EQ(kind.judge(app, *control, *neighbour), gesture.tapsTheControl ? Control : None);
            if (kind.speaker) {
                EXPECT_EQ(timesPlayed(app, "clue"), 0) << "the speaker played";
            }
        }
    }
}

// Nor is a slide that chose nothing a tap, whose second half the next tap would be.
TEST(Slides, ThatChoseNothingLeaveTheNextTapFree)
{
    QuizRig app(TABLET);
    app.course.setPracticeMode(true);
    app.show(pictureChoice(app.course));
    const auto first = options(app).at(0);
    const auto second = options(app).at(1);
    app.press(first);
    app.moveTo(second);
    app.release(second);
    app.wait(150ms);
    app.tap(second);
    app.wait(100ms);
    EXPECT_FALSE(isAnswered(app, *first));
    EXPECT_TRUE(isAnswered(app, *second));
}

// The second half of a double tap would land on the tile that the first has brought under the finger: in the sorted
// panel, the tiles after it close the gap.
TEST(Tiles, ADoubleTapMovesOneTile)
{
    QuizRig app(TABLET);
    app.show(sentences({"it|is|red|and|round|."}));
    tapWords(app, {"it", "is", "red"});
    app.wait(1s);
    const QPointF finger = wordTiles(app, "sortedPanel").front()->stageBounds().center();
    app.tap(finger);
    app.wait(120ms);
    ASSERT_TRUE(wordTiles(app, "sortedPanel").front()->stageBounds().contains(finger));
    app.tap(finger);
    app.wait(1s);
    EXPECT_EQ(words(app, "sortedPanel"), QStringList({"is", "red"}));
}

}
}
