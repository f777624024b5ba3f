/*
 * Checks how far a finger may slip before a tap stops being one, with one table of slips tried on
 * a report list and on the letters of a reordering exercise. For each of three devices it runs the
 * table's matching rows first in a ReportsDriver, where a tap opens the security box, and then in
 * a QuizRig, where a tap moves a letter.
 */
#include "app_driver/ReportsDriver.h"
#include "exercise/ExerciseConstants.h"
#include "quiz_driver/Moves.h"
#include "quiz_driver/QuizRig.h"

namespace oru::test {
namespace {

constexpr Device SMALL{Device::Android, {1024, 768}};
constexpr Device LARGE{Device::Android, {2048, 1536}};

/// A finger that presses, slips and lifts at once.
void slip(TestApp& app, QPointF from, QPointF by)
{
    app.press(from);
    app.moveTo(from + by);
    app.release(from + by);
}

// The list keeps its own rule of 12 stage pixels on every screen, while a child's tap on a letter may slip by 8 in
// 768 of the screen, the same distance on the glass everywhere.
TEST(Slips, AreTapsOnALetterByTheScreenAndOnAListByItsOwnRule)
{
    // On LARGE the letter's limit is 8 * 1536 / 768 = 16 pixels: 16 still taps and 16.5 does not.
    // The list's limit of 12 is exclusive: 11.9 taps and 12 does not. The diagonal 11.3, 11.3 is
    // about 15.98 long, a tap on a letter but not on the list, so the length of the slip counts
    // and not its larger side.
    const struct {
        Device device;
        QPointF by;
        bool tapsList = false;
        bool tapsLetter = false;
    } slips[] = {
        {SMALL, {8, 0}, true, true},        {SMALL, {0, -8.5}, true, false}, {SMALL, {12, 0}, false, false},
        {TABLET, {0, 8.3}, true, true},     {TABLET, {8.5, 0}, true, false}, {TABLET, {0, -12}, false, false},
        {LARGE, {11.9, 0}, true, true},     {LARGE, {12, 0}, false, true},   {LARGE, {0, 15}, false, true},
        {LARGE, {11.3, 11.3}, false, true}, {LARGE, {0, 16}, false, true},   {LARGE, {16.5, 0}, false, false},
    };
    for (const Device device : {SMALL, TABLET, LARGE}) {
        {
            // Lives in a block of its own, so this application is gone before the quiz is built.
            ReportsDriver app(device);
            const core::UserPtr teacher = app.seed();
            for (int number = 0; number < 30; ++number)
                app.addReport(QString("学生%1").arg(number), teacher);
            app.start();
            app.openReportTab();
            for (const auto& test : slips) {
                // The table mixes the devices, and the screen size tells which rows belong to this
                // one.
                if (test.device.size != device.size)
                    continue;
                SCOPED_TRACE(testing::Message() << device.label() << " list " << test.by.x() << ", " << test.by.y());
                slip(app, app.row("学生28")->stageBounds().center() - QPointF(200, 0), test.by);
                app.wait(1s);
                EXPECT_EQ(app.isShown("securityCheckBox"), test.tapsList);
                // Closes the box that a tap opened, so the next slip starts on the bare list.
                if (app.hasAlert())
                    app.tapOutside();
            }
        }
        QuizRig app(device);
        app.show(TestCourse::exercise(
            exercise::ExerciseConstants::APPNAME_LETTER_REORDERING, "LR_I_VS",
            {QJsonObject{{"question", QJsonObject{}}, {"components", QJsonArray{QJsonObject{{"text", "abcdef"}}}}}}));
        // Moves on after a tap that counts, since that letter is used up. LARGE has five such
        // slips before its last one, which therefore presses index 5, the last of the six letters.
        int tile = 0;
        for (const auto& test : slips) {
            if (test.device.size != device.size)
                continue;
            SCOPED_TRACE(testing::Message() << device.label() << " letter " << test.by.x() << ", " << test.by.y());
            app.wait(1s);
            // Whether the slip was a tap shows in the target panel, so its letters are kept for
            // comparison.
            const QString placed = letters(app, "dstLetterPanel");
            slip(app, letterTiles(app, "srcLetterPanel").at(tile)->stageBounds().center(), test.by);
            EXPECT_EQ(letters(app, "dstLetterPanel") != placed, test.tapsLetter);
            tile += int(test.tapsLetter);
        }
    }
}

}
}
