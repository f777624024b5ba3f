/*
 * Checks a text control that draws its text itself and opens a QLineEdit for the time of an edit.
 * The fixture makes the control from a plain text field, shows it and counts the completed
 * changes. A typical test taps the control, types or pastes through the app and ends the edit with
 * Return, Tab, a tap elsewhere or a call. It then compares the text taken back, the events sent
 * and whether the input is gone.
 */
#include "touch/viewcomponents/NativeText.h"

#include "support/TestApp.h"

#include <QLineEdit>

namespace oru::test {
namespace {

using namespace touch;

struct TextEntry : testing::Test {
    TextEntry()
    {
        const auto field = std::make_shared<TextField>();
        field->setDefaultTextFormat({.size = 15});
        field->setPos({100, 100});
        field->setWidth(300);
        // The control takes its place, size and text format from the field, which itself is never
        // shown.
        control = NativeText::copyFromTextField(*field);
        control->setPrompt("输入学生姓名");
        control->addEventListener(NativeTextEvent::CHANGE_COMPLETED, {&app, [this] { ++completions; }});
        app.stage().addChild(control);
    }

    const TextField& drawn() const { return dynamic_cast<TextField&>(*control->children().at(0)); }

    // Looked up afresh on each call, since the input comes and goes with an edit. A hidden one
    // counts as none.
    QLineEdit* floatingInput() const
    {
        auto* edit = app.stage().surface()->findChild<QLineEdit*>();
        return edit && !edit->isHidden() ? edit : nullptr;
    }

    const QPointF inside{120, 110};
    // Declared before the control, so the stage and its surface outlive the fixture's hold on it.
    TestApp app;
    std::shared_ptr<NativeText> control;
    int completions = 0;
};

TEST_F(TextEntry, TakesTheTrimmedTextBackAndSaysWhenItChanged)
{
    EXPECT_EQ(drawn().text(), "输入学生姓名");
    EXPECT_EQ(drawn().textFormat().color, rgb(0xBEBEBE));
    NativeText::setFontSizeScale(0.75);
    app.tap(inside);
    ASSERT_TRUE(floatingInput());
    EXPECT_EQ(floatingInput()->text(), "");
    // 15 scaled by 0.75 is 11.25, which becomes 11 whole pixels.
    EXPECT_EQ(floatingInput()->font().pixelSize(), 11);
    app.type(" 王小明 ");
    // Moving the control during an edit must neither end the edit nor lose what was typed.
    control->setX(101);
    app.pressKey(Qt::Key_Return);
    EXPECT_EQ(drawn().text(), "王小明");
    EXPECT_FALSE(floatingInput());

    app.fill(inside, "王小明  ");
    // Trimming leaves the text as it was, so the count stays at the 1 from the first edit.
    EXPECT_EQ(completions, 1);
}

// A field that acts on Return, as the search does, hears each Return once, whether or not the text changed.
TEST_F(TextEntry, ReturnOnTheSameTextSaysSoAndOtherEndingsOnTheSameTextSayNothing)
{
    int entries = 0;
    control->addEventListener(NativeTextEvent::ENTERED_UNCHANGED, {&app, [&] { ++entries; }});
    // The order matters, as each ending starts from the text that the one before it left. The
    // first row changes an empty control, the next three repeat its text, and the last one
    // shortens it.
    const struct {
        QString typed;
        std::function<void()> end;
        int completions;
        int entries;
    } endings[] = {
        {"王小明", [&] { app.pressKey(Qt::Key_Return); }, 1, 0},
        {"王小明", [&] { app.pressKey(Qt::Key_Return); }, 0, 1},
        {"王小明", [&] { app.pressKey(Qt::Key_Tab); }, 0, 0},
        {"王小明",
         [&] {
             app.tap({600, 600});
         },
         0, 0},
        {"王小",
         [&] {
             app.tap({600, 600});
         },
         1, 0},
    };
    for (const auto& ending : endings) {
        completions = entries = 0;
        app.tap(inside);
        // The text is deleted and typed again, so what counts is the text at the end and not
        // whether keys were pressed.
        floatingInput()->selectAll();
        app.pressKey(Qt::Key_Backspace);
        app.type(ending.typed);
        ending.end();
        EXPECT_EQ(completions, ending.completions) << ending.typed;
        EXPECT_EQ(entries, ending.entries) << ending.typed;
    }
}

TEST_F(TextEntry, KeepsWhatIsStillBeingComposedUpToTheLimit)
{
    control->setMaxChars(3);
    // Two characters are typed and two are still being composed. With a limit of 3 each ending
    // must keep the first composed one and drop the second. Switching editing off keeps the text
    // as well, but reports no completed change.
    const struct {
        std::function<void()> end;
        int completions;
    } endings[] = {
        {[&] { app.pressKey(Qt::Key_Return); }, 1},
        {[&] { app.pressKey(Qt::Key_Tab); }, 1},
        {[&] {
             app.tap({600, 600});
         },
         1},
        {[&] { control->setEditable(false); }, 0},
    };
    for (const auto& ending : endings) {
        control->setText("");
        completions = 0;
        app.tap(inside);
        app.type("欧阳");
        app.compose("小明");
        ending.end();
        EXPECT_EQ(control->text(), "欧阳小");
        EXPECT_EQ(completions, ending.completions);
        EXPECT_FALSE(floatingInput());
    }
    // The last ending left the control not editable, so a tap opens nothing.
    app.tap(inside);
    EXPECT_FALSE(control->isEditing());
    // Leaving the stage and coming back makes the control editable again.
    control->removeFromParent();
    app.stage().addChild(control);
    app.tap(inside);
    EXPECT_TRUE(control->isEditing());
}

// Else a box that asks for one thing loses the keys typed before a tap, or forgets what it asks for once it has them.
TEST_F(TextEntry, AnEditOpensWithoutATapOnceTheControlIsShownAndStillShowsThePrompt)
{
    control->removeFromParent();
    // Off the stage there is nowhere to open an input, so the request is remembered until the
    // control is shown.
    control->edit();
    EXPECT_FALSE(floatingInput());
    app.stage().addChild(control);
    ASSERT_TRUE(floatingInput());
    EXPECT_EQ(floatingInput()->placeholderText(), "输入学生姓名");
    EXPECT_EQ(floatingInput()->palette().color(QPalette::PlaceholderText), rgb(0xBEBEBE));
    app.type("王小明");
    app.pressKey(Qt::Key_Return);

    control->edit();
    // The existing text starts out selected, so the next typed character replaces it.
    EXPECT_EQ(floatingInput()->selectedText(), "王小明");
    app.type("李");
    app.pressKey(Qt::Key_Return);
    EXPECT_EQ(control->text(), "李");

    // A control put away before it was shown opens nothing when it is shown.
    control->removeFromParent();
    control->edit();
    // This must also withdraw the edit that was asked for while the control was off the stage.
    control->setEditable(false);
    app.stage().addChild(control);
    EXPECT_FALSE(floatingInput());
}

// What the length limit leaves is counted without them, and none reaches a stored record or a report.
TEST_F(TextEntry, TakesNoLineBreaksControlOrInvisibleCharactersWhicheverWayTheyCome)
{
    enum Way { Typed, Pasted, Set };
    const struct {
        Way way;
        bool isPassword;
        int limit;
        QString given;
        QString taken;
    } cases[] = {
        {Pasted, true, 16, "abc123\nxyz", "abc123xyz"},
        {Pasted, false, 5, "第一行\n第二行", "第一行第二"},
        {Pasted, false, 50, "幸福路\t88号\r\n\x01\x7f\u0085\u2028B座", "幸福路88号B座"},
        {Typed, false, 0, "欧阳\n娜娜", "欧阳娜娜"},
        // Zero-width and direction characters, the first and last of each run, beside neighbours that stay.
        {Pasted, false, 3, "\u202e王\u200b老师", "王老师"},
        {Typed, false, 0, "1\u200b\u200f\u202a\u202e\u2060\u2064\u2066\u2069\ufeff\u061c2\u200a3\u2010\u2065\u2070",
         "12\u200a3\u2010\u2065\u2070"},
        {Set, false, 3, "\u2067王\u200d老师\u2069", "王老师"},
        // A limit never leaves half of a character that takes two code units.
        {Pasted, false, 5, "一二三四😀", "一二三四"},
        {Typed, false, 3, "王😀", "王😀"},
    };
    // A limit of 0 means none. Characters that are not taken go before the limit is applied: with
    // a limit of 5 the two pasted lines give five characters, where cutting first would leave
    // four. A face takes two units, so four characters and a face need 6 and lose the whole face
    // at 5, while one character and a face just fit into 3.
    for (const auto& [way, isPassword, limit, given, taken] : cases) {
        control->setText(way == Set ? given : "");
        control->setMaxChars(limit);
        control->setDisplayAsPassword(isPassword);
        // A text that was set goes through an edit as well, and must come back from it unchanged.
        app.tap(inside);
        if (way == Pasted)
            app.paste(given);
        else if (way == Typed)
            app.type(given);
        app.pressKey(Qt::Key_Return);
        EXPECT_EQ(control->text(), taken) << given;
    }
}

TEST_F(TextEntry, APasswordIsMaskedUntrimmedAndNeverLogged)
{
    control->setDisplayAsPassword(true);
    // The empty control is drawing its prompt here, which has to stay readable.
    EXPECT_FALSE(drawn().displayAsPassword());
    app.tap(inside);
    app.type(" secret ");
    ASSERT_TRUE(floatingInput());
    EXPECT_FALSE(floatingInput()->displayText().contains("secret"));
    app.pressKey(Qt::Key_Return);
    // Spaces can be part of a password, so they stay, unlike in an ordinary text.
    EXPECT_EQ(control->text(), " secret ");
    EXPECT_TRUE(drawn().displayAsPassword());
    // This line shows that the edit was logged at all, without which the next check would prove
    // nothing.
    EXPECT_TRUE(app.hasLogged("inactive edit"));
    EXPECT_FALSE(app.hasLogged("secret"));
}

TEST_F(TextEntry, LogsNoneOfWhatWasTyped)
{
    app.fill(inside, "13912345678");
    EXPECT_EQ(control->text(), "13912345678");
    EXPECT_TRUE(app.hasLogged("inactive edit"));
    EXPECT_FALSE(app.hasLogged("13912345678"));
}

TEST_F(TextEntry, ADroppedControlTakesItsInputWithIt)
{
    app.tap(inside);
    app.compose("王");
    // The fixture gives up its pointer before the control leaves the stage, so nothing here keeps
    // the control alive while text is still being composed.
    std::exchange(control, nullptr)->removeFromParent();
    EXPECT_FALSE(floatingInput());
    // The shared record of the focused input must not go on pointing to one that is gone.
    EXPECT_EQ(NativeTextInput::focused(), nullptr);
    EXPECT_EQ(completions, 0);
}

TEST_F(TextEntry, MayBeDroppedByItsOwnCompletion)
{
    const auto drop = [this] { std::exchange(control, nullptr)->removeFromParent(); };
    // This listener joins the counting one and lets go of the control while its event is still
    // being sent, so finishing the edit must cope with losing its owner.
    control->addEventListener(NativeTextEvent::CHANGE_COMPLETED, {&app, drop});
    app.fill(inside, "王");
    EXPECT_EQ(control, nullptr);
    EXPECT_FALSE(floatingInput());
}

}
}
