/*
 * Loads skin libraries and checks what their symbols draw, how their clips play and how their
 * buttons respond. The symbols come either from the fixture sampler.pak or from XML that a test
 * compiles on the spot. Both end up in ClassSpace, from which instances are created by symbol
 * name, so a library has to be loaded before its symbols are asked for. The compiler tests also
 * hold its error messages to the file and line of the mistake.
 */
#include "runtime/device/Window.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/skins/LibraryLoader.h"
#include "runtime/sound/Sound.h"
#include "skinpack/SkinCompiler.h"
#include "support/TestApp.h"

namespace oru::test {
namespace {

// The library must be loaded before the symbol can be created by its name. T is the type the
// caller needs the node to have.
template <class T>
std::shared_ptr<T> show(TestApp& app, const QString& symbol)
{
    ClassSpace::instance().load(TestHome::fixture("sampler.pak"));
    auto node = ClassSpace::instance().create<T>(symbol);
    app.stage().addChild(node);
    return node;
}

QByteArray compile(TestApp& app, const QByteArray& xml)
{
    app.home.write("source/skin.xml", "<skin>\n" + xml + "\n</skin>");
    return skinpack::SkinCompiler().compile(app.host.folders().application + "/source").toPak();
}

TEST(Skin, DrawsItsSymbolsAtEachScale)
{
    for (const auto& [device, scale] : {std::pair{DESKTOP, 1.0}, {TABLET, 800.0 / 768}, {IPAD, 2.0}}) {
        TestApp app(device);
        show<Clip>(app, "sampler")->setScale(scale);
        app.screenshot("sampler-" + device.label());
        // The same spot of the drawing is looked at on each device: at scale 2 the point (552, 84)
        // becomes (1104, 168).
        EXPECT_EQ(app.grab().pixelColor((QPointF(552, 84) * scale).toPoint()), QColor("#FFCF3F"));
    }
}

TEST(Skin, ClipsKeepTheirChildrenAndStopWhereTheSkinSays)
{
    TestApp app;
    const auto lamp = show<Clip>(app, "sampler")->child<Clip>("lamp");
    const auto light = lamp->child("light");
    EXPECT_FALSE(light->isShown());
    // Although told to play, the clip has to stop at once, because the skin ends the "on" state
    // there.
    lamp->gotoAndPlay("on");
    EXPECT_TRUE(light->isShown() && !lamp->isPlaying());

    int ends = 0;
    // Counts how often the last frame of the fade is reached. One second is ample for that, so a
    // count of 1 shows that the clip stops there instead of running round again.
    lamp->setFrameAction(12, {&app, [&] { ++ends; }});
    lamp->gotoAndPlay("fade");
    app.waitFrames(4);
    EXPECT_EQ(lamp->currentLabel(), "fade");
    EXPECT_DOUBLE_EQ(light->alpha(), 0.5);
    app.wait(1s);
    EXPECT_EQ(lamp->currentFrame(), 12);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Clock::instance().isTicking());

    // The frame belongs to the instance and not to the symbol: a new clip starts at 1 while the
    // lamp stands at 12.
    EXPECT_EQ(lamp->symbol()->create<Clip>()->currentFrame(), 1);
    EXPECT_EQ(ClassSpace::instance().create<Node>("bb")->width(), 20);
    EXPECT_EQ(ClassSpace::instance().create<Sound>("Beep")->length(), 500ms);
    // A label that does not exist and a child of another type both throw, so a mismatch between
    // skin and code does not pass unnoticed as a null.
    EXPECT_THROW(lamp->gotoAndStop("nowhere"), Error);
    EXPECT_THROW(lamp->child<Button>("light"), Error);
}

TEST(Skin, ButtonsShowAPressAndDisabledOnesSendNoClick)
{
    TestApp app(TABLET);
    const auto button = show<Clip>(app, "sampler")->child<Button>("ok");
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, {&app, [&] { ++clicks; }});
    // The look is compared as whole pictures: a press must change some pixel, and the release must
    // bring back every one.
    const QImage atRest = app.grab();
    app.press(button);
    EXPECT_NE(app.grab(), atRest);
    app.release(button);
    EXPECT_EQ(app.grab(), atRest);

    button->setEnabled(false);
    app.tap(button);
    // The one click comes from the press and release above; the tap on the disabled button adds
    // none.
    EXPECT_EQ(clicks, 1);
}

TEST(Skin, TheMouseShowsAHandOnlyOverAButtonThatCanBePressed)
{
    TestApp app;
    const auto button = show<Clip>(app, "sampler")->child<Button>("ok");
    // Moves the mouse first and then reads the cursor that the window has been given.
    const auto cursorAt = [&](const TestApp::Place& place) {
        app.moveTo(place);
        return app.window().cursor().shape();
    };
    EXPECT_EQ(cursorAt(button->localToGlobal({2, 2})), Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt({900, 700}), Qt::ArrowCursor);
    button->setEnabled(false);
    EXPECT_EQ(cursorAt(button), Qt::ArrowCursor);
}

TEST(ClassSpace, TheFirstDefinitionHoldsUntilItIsUnloaded)
{
    TestApp app;
    LibraryLoader first;
    LibraryLoader second;
    app.home.write("first.pak", compile(app, "<box symbol='a' width='1' height='1'/>"));
    // The part from the question mark on is not part of the file's name, which was written as
    // first.pak.
    first.load("/first.pak?0");
    second.loadBytes(compile(app, "<box symbol='a' width='2' height='1'/><clip symbol='b'/>"));
    app.wait();
    // Both libraries define "a", and the earlier one wins even when asked through the second
    // loader. In the same way "b" is found through the first loader, though only the second
    // library has it. Once the first is unloaded, "a" has width 2, so the later definition was
    // kept in waiting and not thrown away.
    EXPECT_EQ(second.find("a")->create<Node>()->width(), 1);
    EXPECT_TRUE(first.find("b"));
    first.unload();
    EXPECT_EQ(second.find("a")->create<Node>()->width(), 2);
}

TEST(SkinCompiler, FillsInAnSvgFileWhateverTheCaseOfItsExtension)
{
    TestApp app;
    // The placeholders stand inside the SVG file and take their value from the const in the skin,
    // which makes the box 7 wide.
    app.home.write("source/Box.SVG", "<svg xmlns='http://www.w3.org/2000/svg' width='{side}' height='4'>"
                                     "<rect width='{side}' height='4'/></svg>");
    ClassSpace::instance().load(compile(app, "<const side='7'/>\n<art symbol='box' file='Box.SVG'/>"));
    EXPECT_EQ(ClassSpace::instance().create<Node>("box")->width(), 7);
}

TEST(SkinCompiler, NamesTheFileAndLineOfAMistake)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {"<clip symbol='a'>\n<bx/></clip>", ":3: <bx> cannot stand in <clip>"},
        {"<clip symbol='a' colour='red'/>", ":2: <clip> has no attribute \"colour\""},
        {"<box symbol='a' width='wide' height='1'/>", ":2: \"wide\" is not a value"},
        {"<box symbol='a' width='{w*2}' height='1'/>", ":2: \"w\" has no value"},
        {"<clip symbol='a'/>\n<clip symbol='a'/>", ":3: the symbol \"a\" is defined twice"},
        {"<clip symbol='a'>\n<instance of='b'/></clip>", ":3: there is no symbol \"b\""},
        {"<clip symbol='a' states='x'><clip on='y'/></clip>", ":2: there is no frame \"y\""},
        {"<art symbol='a' file='gone.svg'/>", ":2: cannot read gone.svg"},
        {"<template name='t'><clip/></template>\n<use template='t' size='1'/>", ":3: the template \"t\" has no"},
        {"<clip symbol='a'>", ":3: Opening and ending tag mismatch"},
    };
    TestApp app;
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { compile(app, mistake.first); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(std::string("skin.xml") + mistake.second)));
    }
}

}
}
