/*
 * Turns the steps of an answer into taps on the page: joining cells, handing in, and moving words
 * or letters out of their source panel. The answerers choose what to tap, and these functions look
 * the tiles up by label and keep the taps far enough apart.
 */
#include "quiz_driver/Moves.h"

#include "exercise_types/common/TapGuard.h"
#include "exercise_types/letter_rearranging/LetterPanel.h"
#include "exercise_types/sentence_reordering/TileContainer.h"

namespace oru::test {

using namespace exercise_types;

void tapCalmly(TestApp& app, const TestApp::Place& place)
{
    app.wait(TapGuard::DOUBLE_TAP_TIME);
    app.tap(place);
}

void join(TestApp& app, const TestApp::Place& first, const TestApp::Place& second)
{
    tapCalmly(app, first);
    app.tap(second);
}

void handIn(const Task& task, const QString& checkButton, const QString& nextButton)
{
    const auto use = [&](const QString& name) {
        const auto button = task.page.child<Button>(name);
        task.app.waitUntil([&] { return button->isShown() && button->enabled(); });
        tapCalmly(task.app, button);
    };
    if (task.isPractice)
        use(checkButton);
    use(nextButton);
}

QList<TileContainer::Tile> wordTiles(const TestApp& app, const QString& panel)
{
    return app.find<TileContainer>(panel)->getTileDA();
}

QStringList words(const TestApp& app, const QString& panel)
{
    QStringList labels;
    for (const auto& tile : wordTiles(app, panel))
        labels.append(tile->label());
    return labels;
}

void tapWords(TestApp& app, const QStringList& parts)
{
    // The panel is read again for each word, because a tap moves a tile away and shifts the rest.
    // Of equal words the first is tapped.
    for (const QString& part : parts)
        tapCalmly(app, wordTiles(app, "unsortedPanel").value(words(app, "unsortedPanel").indexOf(part)));
}

std::vector<LetterPanel::Tile> letterTiles(const TestApp& app, const QString& row)
{
    return app.find<LetterPanel>(row)->nodeArray();
}

QString letters(const TestApp& app, const QString& row)
{
    QString text;
    // An empty slot still takes one character, so a position in the text is also the slot's index:
    // c, null, t reads "c_t", and "t" is at 2.
    for (const auto& tile : letterTiles(app, row))
        text += tile ? tile->value : QChar('_');
    return text;
}

void tapLetters(TestApp& app, const QString& word)
{
    for (const QChar letter : word)
        tapCalmly(app, letterTiles(app, "srcLetterPanel").at(letters(app, "srcLetterPanel").indexOf(letter)));
}

}
