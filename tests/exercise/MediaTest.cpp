/*
 * Checks the sound, picture and text controllers of an exercise, and the sizing and centring of
 * its tiles, by building each on a small view and looking at what the view then shows or plays. A
 * controller gets its content through initialize(), and the sound button and picture tests call
 * app.wait() before they look at the outcome of a load. hear() chooses the events to log, and
 * heard() returns them in order and empties the log, so each call covers only what came since the
 * one before. Taps find their target by the child's name, so those names must match the views.
 */
#include "exercise/ExerciseFixture.h"
#include "exercise/media/AutoSizeWordButton.h"
#include "exercise/media/ImageController.h"
#include "exercise/media/ImageControllerPro.h"
#include "exercise/media/MCMiddlePlacer.h"
#include "exercise/media/PlayStopSoundController.h"
#include "exercise/media/TestElementEvent.h"
#include "exercise/media/item/SoundController.h"
#include "exercise/media/item/TextController.h"
#include "runtime/display/Shape.h"

namespace oru::test {
namespace {

using Media = ExerciseFixture;

TEST_F(Media, ASoundButtonRestartsAtEachTapAndFallsSilentWhenDestroyed)
{
    item::SoundController sound(show("recording"));
    hear(sound, {sound.EVENT_SOUND_PLAYING, sound.EVENT_SOUND_STOP});
    app.tap("button");
    // With no sound given yet, playSound() must do nothing rather than fail.
    sound.playSound();
    EXPECT_FALSE(sound.isPlaying());

    sound.initialize("beep.mp3");
    app.wait();
    app.tap("button");
    // The beep outlasts 400 ms, so the second tap comes while it plays. It starts the sound afresh
    // on a single channel: two playing events are logged, but only the one stop at the natural
    // end.
    app.wait(400ms);
    app.tap("button");
    app.wait(400ms);
    EXPECT_EQ(SoundChannel::playing().size(), 1u);
    EXPECT_GT(app.find<Clip>("pause")->currentFrame(), 1);
    app.wait(1s);
    EXPECT_EQ(heard(), "event_sound_playing, event_sound_playing, event_sound_stop");
    EXPECT_EQ(app.find<Clip>("pause")->currentFrame(), 1);

    sound.playSound();
    // Destroying the controller in the middle of a sound must free the channel, yet the log stays
    // empty through both calls, so a listener cannot count on a stop event here.
    sound.destroy();
    EXPECT_TRUE(SoundChannel::playing().empty());
    EXPECT_EQ(heard(), "");
}

TEST_F(Media, ASoundButtonWorksAgainAfterASoundThatFailed)
{
    item::SoundController sound(show("recording"));
    hear(sound, {sound.EVENT_SOUND_PLAYING});
    // A file that cannot be loaded makes the tap silent. The same controller must then accept a
    // new file, with nothing of the failed load left in its state.
    sound.initialize("no.mp3");
    app.wait();
    app.tap("button");
    EXPECT_EQ(heard(), "");

    sound.initialize("beep.mp3");
    app.wait();
    app.tap("button");
    EXPECT_EQ(heard(), "event_sound_playing");
    EXPECT_EQ(SoundChannel::playing().at(0)->name(), "beep.mp3");
}

TEST_F(Media, APausedSoundGoesOnWhereItWas)
{
    // With these flags the sound starts without a tap, and a tap while it plays pauses it. It
    // plays for 200 ms, rests for a second and resumes, so the position is still 200 ms and not 0
    // or 1200 ms.
    item::SoundController sound(show("recording"), true, false, true);
    sound.initialize("beep.mp3");
    app.wait(200ms);
    app.tap("button");
    app.wait(1s);
    app.tap("button");
    EXPECT_EQ(SoundChannel::playing().at(0)->position(), 200ms);
}

TEST_F(Media, PlayAndStopButtonsTakeTurns)
{
    PlayStopSoundController sound(show("player"));
    // The listener sits on the stage and not on the view, so the controller's events have to
    // travel up to it.
    hear(app.stage(), {TestElementEvent::LOAD_SOUND_START, TestElementEvent::PLAY_SOUND_COMPLETE});
    sound.initialize("beep.mp3");
    EXPECT_FALSE(app.isShown("play_mc"));
    app.tap("stopbtn");
    EXPECT_TRUE(SoundChannel::playing().empty());
    app.tap("play_mc");
    EXPECT_TRUE(sound.isPlaying());
    app.wait(1s);
    EXPECT_FALSE(app.isShown("stopbtn"));
    // The first completion comes from the tap on the stop button and the second from the sound
    // running out, so both ways of ending report the same event.
    EXPECT_EQ(heard(), "LOAD_SOUND_START, PLAY_SOUND_COMPLETE, PLAY_SOUND_COMPLETE");

    sound.setLoop(true);
    sound.initialize("beep.mp3");
    // Three seconds are several lengths of the beep. A looping sound reports no completion between
    // its rounds, and giving the same file again logs no new load start either.
    app.wait(3s);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(heard(), "");
    sound.destroy();
    EXPECT_TRUE(SoundChannel::playing().empty());
    EXPECT_THROW(PlayStopSoundController(show("holder")), Error);
}

// The application stops every sound when it is put away; a button must not go on looking busy, or the child's next
// tap only stops a sound that is no longer there.
TEST_F(Media, SoundButtonsLookSilentAgainWhenEverySoundIsStoppedAndPlayAtTheNextTap)
{
    item::SoundController button(show("recording"), false, true);
    button.initialize("beep.mp3");
    app.wait();
    app.tap("button");
    SoundChannel::stopAll();
    EXPECT_FALSE(button.isPlaying());
    EXPECT_EQ(app.find<Clip>("pause")->currentFrame(), 1);
    app.tap("button");
    EXPECT_EQ(SoundChannel::playing().size(), 1u);
    // The button's sound has to end here, or the count of one channel below would include it.
    button.destroy();

    PlayStopSoundController player(show("player"));
    player.initialize("beep.mp3");
    SoundChannel::stopAll();
    EXPECT_FALSE(player.isPlaying());
    // This tap works only if stopAll() has also brought the play button back.
    app.tap("play_mc");
    EXPECT_EQ(SoundChannel::playing().size(), 1u);
}

TEST_F(Media, AHolderKeepsItsSizeThroughGoodMissingAndOvertakenPictures)
{
    const auto holder = show("holder");
    ImageControllerPro image(holder);
    // The controller adds its loader as the last child of the holder, which is what makes this
    // unchecked cast valid.
    const auto loader = std::static_pointer_cast<PictureLoader>(holder->children().back());
    for (const QString url : {"square.svg", "no.svg", "wide.svg", "", "square.svg"}) {
        // The second call follows before the first picture can arrive. The late picture must not
        // replace the newer one, nor appear where the newer address is empty or missing.
        image.initialize("overtaken.svg");
        image.initialize(url);
        app.wait();
        const bool isShown = !url.isEmpty() && url != "no.svg";
        EXPECT_EQ(holder->stageBounds(), QRectF(0, 0, 120, 120));
        EXPECT_EQ(loader->content() != nullptr, isShown);
        // A picture fills the 120 by 120 square whatever its own proportions. Without one the
        // loader has no size, while the holder keeps its own.
        EXPECT_EQ(loader->stageBounds().size(), isShown ? QSizeF(120, 120) : QSizeF(0, 0));
    }
    image.destroy();
    // Only the holder's original child is left once destroy() has taken the loader away.
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(Media, AWidePictureWithoutAWindowIsShiftedByTheDifferenceOfItsSides)
{
    const auto holder = show("holder");
    item::ImageController image(holder);
    image.initialize("wide.svg");
    app.wait();
    EXPECT_EQ(holder->children().back()->pos(), QPointF(100, 0));
    // The child now begins at x = 100, yet the holder must still report its width as 120.
    EXPECT_DOUBLE_EQ(holder->width(), 120);
}

TEST_F(Media, AThumbnailReportsEachLoad)
{
    const auto view = std::make_shared<PictureLoader>();
    ImageController image(view);
    using E = TestElementEvent;
    hear(*view, {E::LOAD_IMAGE_START, E::LOAD_IMAGE_COMPLETE, E::LOAD_IMAGE_ERROR});
    for (const char* url : {"no.svg", "wide.svg", "wide.svg"}) {
        image.initialize(url);
        app.wait();
    }
    // Three calls give only two starts, because asking again for the picture already shown loads
    // nothing. The failed load before it does not block the next.
    EXPECT_EQ(heard(), "LOAD_IMAGE_START, LOAD_IMAGE_ERROR, LOAD_IMAGE_START, LOAD_IMAGE_COMPLETE");
    EXPECT_EQ(view->stageBounds(), QRectF(2, 2, 96, 96));
}

TEST_F(Media, TextShrinksToFitButNotBelowSizeTen)
{
    const struct {
        bool multiline;
        int words, least, most;
    } cases[] = {{true, 300, 10, 10},  {true, 14, 11, 19}, {true, 1, 20, 20},
                 {false, 300, 10, 10}, {false, 6, 11, 18}, {false, 1, 19, 19}};
    const auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat({.size = 20});
    field->setWidth(200);
    field->setHeight(60);
    item::TextController text(field, true);
    // One field serves all cases, so each text must be fitted from size 20 again: 300 words leave
    // it at 10, and the single word two cases later is back at 20.
    for (const auto& c : cases) {
        field->setMultiline(c.multiline);
        text.initialize("<u>a</u>" + QString(" word").repeated(c.words));
        EXPECT_GE(field->textFormat().size, c.least) << c.words;
        EXPECT_LE(field->textFormat().size, c.most) << c.words;
        // The underline comes from the markup and must survive the change of size.
        EXPECT_TRUE(field->textFormat().underline);
    }
}

TEST_F(Media, AWrappingTextTakesASecondLineBeforeItShrinksAndBreaksNoWord)
{
    const struct {
        const char* text;
        int size, lines;
    } cases[] = {{"a big grey elephant at the zoo", 20, 2}, {"Pneumonoultramicroscopic", 16, 1}};
    for (const auto& c : cases) {
        TextField field;
        field.setDefaultTextFormat({.size = 20});
        field.setWidth(200);
        field.setHeight(60);
        field.setMultiline(true);
        field.setText(c.text);
        // shrinkToFit() returns the size and also leaves the field laid out with it, so the lines
        // are counted afterwards. The sentence wraps at 20, while the lone word drops to 16
        // because it may not be split.
        EXPECT_EQ(shrinkToFit(field), c.size) << c.text;
        EXPECT_EQ(field.numLines(), c.lines) << c.text;
    }
}

TEST_F(Media, AWordTileGrowsWithItsLabel)
{
    show("holder");
    const auto skin = skins.getClassInstance<Button>("wordbutton");
    const auto tile = std::make_shared<AutoSizeWordButton>(skin);
    tile->setLabel("");
    const double empty = skin->width();
    tile->setLabel("elephant");
    EXPECT_NEAR(empty, 26, 1);
    // The empty tile's 26 or so is pure padding, and the label adds exactly its text width. The
    // cast relies on the text field being the tile's last child.
    EXPECT_NEAR(skin->width(), empty + static_cast<TextField&>(*tile->children().back()).textWidth(), 0.01);
    EXPECT_EQ(skin->height(), 44);
}

TEST_F(Media, CentringMovesTheOriginAndNotTheContent)
{
    // The parts span 0 to 40, 60 to 100 and 500 to 540, and the hidden last one does not count.
    // The visible centre is (50, 10), doubled by the scale to (100, 20). A part named "back"
    // decides alone: its centre (80, 10) gives (160, 20).
    for (const auto& [name, origin] : {std::pair{"other", QPointF(100, 20)}, {"back", QPointF(160, 20)}}) {
        const auto cell = std::make_shared<Container>();
        cell->setScale(2);
        for (const double x : {0, 60, 500}) {
            const auto part = std::make_shared<Shape>();
            part->graphics().fillRect({x, 0, 40, 20}, Qt::black);
            cell->addChild(part);
        }
        cell->children()[1]->setName(name);
        cell->children()[2]->setVisible(false);
        const QRectF before = cell->stageBounds();
        MCMiddlePlacer::place(*cell);
        EXPECT_EQ(cell->pos(), origin);
        // The children have to move back by as much as the origin moves, so nothing shifts on the
        // screen.
        EXPECT_EQ(cell->stageBounds(), before);
    }
}

}
}
