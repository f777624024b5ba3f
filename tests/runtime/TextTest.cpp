/*
 * Checks how text is laid out and formatted, how native input fields treat what is typed or set,
 * and when the debug console shows the log. The tests of fields and blocks work on the objects
 * alone and compare their measures. Those of inputs put a focused field on the stage of a TestApp,
 * send keys and unfinished compositions through the app, and read the result from the input or
 * from the Qt widget that has the focus.
 */
#include "runtime/device/Window.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/log/DebugConsole.h"
#include "runtime/text/TextBlock.h"
#include "support/TestApp.h"

#include <QGlyphRun>
#include <QLineEdit>
#include <QTextLayout>

namespace oru::test {
namespace {

// Focus comes last, once the input is on the stage, so that what the app types next goes to it.
// The caller holds the input, and a test can end it by dropping the pointer.
std::shared_ptr<NativeTextInput> openInput(TestApp& app, const InputSettings& settings, bool multiline = false)
{
    auto input = std::make_shared<NativeTextInput>(multiline);
    input->setSettings(settings);
    input->setViewport({10, 10, 300, 40});
    input->setStage(&app.stage());
    input->assignFocus();
    return input;
}

TEST(TextField, ReadsMarkupOnlyWhenAskedTo)
{
    // Mixes nested tags, a line break, a bare "<", an entity and an image. As markup the tags
    // vanish, the break becomes a newline, the bare sign stays, the entity becomes "&" and the
    // image leaves no text.
    const QString html = "a<font color='#960C0C'><u>b</u></font><b>c</b><br/>1 < 2 &amp;<img src='x.png'>";
    TextField field;
    field.setText(html);
    EXPECT_EQ(field.text(), html);

    field.setHtmlText(html);
    // Changes the size of text that is already formatted and must leave its colour, underline and
    // bold as they are.
    field.setFontSize(30);
    EXPECT_EQ(field.text(), "abc\n1 < 2 &");
    EXPECT_EQ(field.textFormat(1), (TextFormat{.size = 30, .color = QColor(0x960C0C), .underline = true}));
    EXPECT_EQ(field.textFormat(2), (TextFormat{.size = 30, .bold = true}));
    EXPECT_EQ(field.numLines(), 2);
}

TEST(TextField, FormatsARangeOfItsTextUntilTheTextIsSetAgain)
{
    TextField field;
    field.setDefaultTextFormat({.size = 20});
    field.setText("I like it");
    const TextFormat red{.size = 20, .color = QColor(0xC62828)};
    // The end is exclusive: 2 to 6 covers the four letters of "like". The range below ends at 99,
    // far beyond the nine characters, and is cut to the text.
    field.setTextFormat(red, 2, 6);
    field.setTextFormat({.size = 20, .bold = true}, 7, 99);
    QList<TextFormat> formats;
    // The indexes lie on both sides of each border: 1 is before the red range, 2 and 5 are its
    // first and last characters, 6 is the space after it, and 8 is the last bold letter.
    for (const int index : {1, 2, 5, 6, 8})
        formats.append(field.textFormat(index));
    EXPECT_EQ(formats, (QList<TextFormat>{{.size = 20}, red, red, {.size = 20}, {.size = 20, .bold = true}}));
    const double width = field.textWidth();
    // Setting even the same text drops the formats of its ranges. The line gets narrower because
    // "it" is no longer bold.
    field.setText("I like it");
    EXPECT_EQ(field.textFormat(2), (TextFormat{.size = 20}));
    EXPECT_LT(field.textWidth(), width);
}

TEST(TextField, MeasuresWrapsAndFollowsItsText)
{
    TextField field;
    field.setDefaultTextFormat({.size = 20, .leading = 5});
    field.setText("QQQ");
    const double latinHeight = field.textHeight();
    field.setText("一二三四五六七八九十");
    // Ten characters of 20 make 200. The last one ends at 202 because the text starts 2 in from
    // the edge of the field.
    EXPECT_NEAR(field.textWidth(), 200, 0.5);
    EXPECT_NEAR(field.charBounds(9).right(), 202, 0.5);
    // Characters drawn from a fallback font must not make the line taller than Latin ones do.
    EXPECT_EQ(field.textHeight(), latinHeight);

    field.setWordWrap(true);
    field.setHeight(60);
    EXPECT_EQ(field.numLines(), 3);
    EXPECT_EQ(field.numVisibleLines(), 2);
    // Setting the height changes the room for lines, and must not stretch the field as it would a
    // plain container.
    EXPECT_EQ(field.scaleY(), 1);

    field.setWordWrap(false);
    field.setAutoSize(TextField::AutoSize::Center);
    // The text of 200 and a margin of 2 on each side make 204. Growing about its centre from a
    // width of 100 at x 0, the field moves left by half the difference, (204 - 100) / 2 = 52.
    EXPECT_NEAR(field.width(), 204, 0.5);
    EXPECT_NEAR(field.x(), -52, 0.5);
}

TEST(TextFormat, FallsBackToSimplifiedChinese)
{
    for (const char* font : {"Arial", "Andika", "DroidSans"}) {
        // The character 直 has different shapes in the Chinese and the Japanese forms of a font, so
        // the family that is chosen matters, not just that some glyph is found.
        QTextLayout layout("关直门", TextFormat{.font = font}.toFont());
        layout.beginLayout();
        // A layout has glyph runs only after a line has been created in it.
        layout.createLine();
        layout.endLayout();
        EXPECT_EQ(layout.glyphRuns().at(0).rawFont().familyName(), "Noto Sans CJK SC");
    }
}

TEST(TextBlock, BreaksBetweenWordsOrAtTheLastAtom)
{
    TextBlock block;
    block.setContent({"0000 0000", {.fontSize = 20}}); // a digit is 11.1 wide
    const auto first = block.createTextLine(nullptr, 80);
    const auto second = block.createTextLine(first.get(), 80);
    EXPECT_EQ(first->text() + '|' + second->text(), "0000 |0000");
    // The space that ends the first line belongs to its text but not to its width: four digits of
    // 11.1 make about 44.5.
    EXPECT_NEAR(first->width(), 44.5, 0.5);
    // There is no line when the text is used up, nor when the width of 5 cannot hold even one
    // digit.
    EXPECT_FALSE(block.createTextLine(second.get(), 80) || block.createTextLine(nullptr, 5));

    block.setContent({"0000 0000", {.fontSize = 20, .breakOpportunity = ElementFormat::BreakOpportunity::None}});
    // With no break between words the line takes as many atoms as fit: six digits make about 67,
    // and the space still fits with them, while a seventh digit would pass 80.
    EXPECT_EQ(block.createTextLine(nullptr, 80)->atomCount(), 7);
}

TEST(NativeTextInput, APressElsewhereSeesWhatWasStillBeingComposed)
{
    for (const bool multiline : {false, true}) {
        TestApp app;
        const auto input = openInput(app, {.maxChars = 4}, multiline);
        QString seen;
        // Reads the input at the very press that takes its focus, so the composed text has to be
        // committed before the stage hears of it. Two typed characters and three composed ones
        // make five, of which the limit keeps four.
        app.stage().addEventListener(MouseEvent::MOUSE_DOWN, {&app, [&] { seen = input->text(); }});
        app.type("欧阳");
        app.compose("小明明");
        app.tap({500, 500});
        EXPECT_EQ(seen, "欧阳小明");
        EXPECT_EQ(NativeTextInput::focused(), nullptr);
    }
}

// A text set from stored data meets the settings as typed text does, before and after the input reaches the stage.
TEST(NativeTextInput, HoldsASetTextToItsSettings)
{
    // Holds two invisible characters, a direction override and a zero-width space, which must go
    // before the limit of 4 is counted. The newline stays and counts in a multiline field, leaving
    // no room for 好; in a single line it goes, and 好 fits.
    const QString stored = "\u202e王\u200b老师\n好吗";
    for (const bool multiline : {false, true}) {
        TestApp app;
        const QString allowed = multiline ? "王老师\n" : "王老师好";
        const auto input = openInput(app, {.maxChars = 4}, multiline);
        input->setText(stored);
        EXPECT_EQ(input->text(), allowed) << multiline;

        const auto later = std::make_shared<NativeTextInput>(multiline);
        later->setSettings({.maxChars = 4});
        later->setText(stored);
        later->setStage(&app.stage());
        EXPECT_EQ(later->text(), allowed) << multiline;
    }
}

TEST(NativeTextInput, AppliesItsSettingsAndMayBeDroppedByItsOwnHandler)
{
    TestApp app;
    auto input = openInput(app, {.restrict = "0-9",
                                 .returnKeyLabel = ReturnKeyLabel::Search,
                                 .softKeyboardType = SoftKeyboardType::Number,
                                 .displayAsPassword = true});
    app.type("1a2");
    // The cast to a reference throws if the widget in focus is no QLineEdit, so a wrong widget
    // fails the test here.
    const auto& widget = dynamic_cast<QLineEdit&>(*app.window().focusWidget());
    EXPECT_EQ(input->text(), "12");
    EXPECT_FALSE(widget.displayText().contains('1'));
    EXPECT_TRUE(widget.inputMethodHints().testFlags(Qt::ImhDigitsOnly | Qt::ImhHiddenText | Qt::ImhLatinOnly));
    EXPECT_EQ(widget.inputMethodQuery(Qt::ImEnterKeyType).toInt(), Qt::EnterKeySearch);

    // Drops the only pointer to the input while the input is still sending the event.
    input->addEventListener("keyDown", {&app, [&] { input.reset(); }});
    app.pressKey(Qt::Key_Return);
    // The loop runs before the window is searched, as a widget given up during its own key event
    // may be deleted a little later.
    app.wait();
    EXPECT_TRUE(app.window().children().isEmpty());
}

// Input methods such as fcitx5 compose pinyin in an e-mail field whatever the hints say; a desktop has no soft keyboard
// that would need one.
TEST(NativeTextInput, OnADesktopAFieldOfLatinTextTakesNoInputMethod)
{
    const std::pair<SoftKeyboardType, bool> keyboards[] = {
        {SoftKeyboardType::Default, true}, {SoftKeyboardType::Contact, true}, {SoftKeyboardType::Email, false},
        {SoftKeyboardType::Number, false}, {SoftKeyboardType::Phone, false},  {SoftKeyboardType::Url, false},
    };
    for (const auto& [keyboard, takesOne] : keyboards) {
        TestApp app;
        const auto input = openInput(app, {.softKeyboardType = keyboard});
        EXPECT_EQ(app.window().focusWidget()->inputMethodQuery(Qt::ImEnabled).toBool(), takesOne) << int(keyboard);
    }
}

TEST(DebugConsole, ShowsTheLogOnlyAfterThePassword)
{
    TestApp app;
    // Logs only after the console is open, then enters the password and looks for the logged text
    // among all that is shown. It closes the console at the end so that the next call has to open
    // it anew.
    const auto showsLogAfterTyping = [&](const QString& typed) {
        DebugConsole::open();
        Logger("Test").info("张三");
        app.type(typed);
        app.pressKey(Qt::Key_Return);
        const bool shown = app.shownTexts().join("").contains("张三");
        app.screenshot(shown ? "console-open" : "console-locked");
        app.tap("console/close");
        return shown;
    };
    DebugConsole::start(app.stage(), "");
    EXPECT_FALSE(showsLogAfterTyping(""));
    DebugConsole::start(app.stage(), "sesame");
    EXPECT_TRUE(showsLogAfterTyping("sesame"));
    // The right password unlocked the console just before, yet closing must have locked it again.
    EXPECT_FALSE(showsLogAfterTyping("wrong"));
    EXPECT_FALSE(app.isShown("console"));
}

}
}
