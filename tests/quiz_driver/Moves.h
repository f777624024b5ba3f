#pragma once

#include "exercise/media/AutoSizeWordButton.h"
#include "exercise_types/letter_rearranging/LetterNode.h"
#include "quiz_driver/Student.h"

namespace oru::test {

/// Waits first, so that the tap is not taken for the second half of a double tap.
void tapCalmly(TestApp& app, const TestApp::Place& place);
/// Joins two cells of a matching exercise.
void join(TestApp& app, const TestApp::Place& first, const TestApp::Place& second);
/// Hands the page in with its forward button, in practice mode after a check and its feedback.
void handIn(const Task& task, const QString& checkButton, const QString& nextButton);

/// The word tiles of "unsortedPanel" or "sortedPanel", in order.
QList<std::shared_ptr<exercise::AutoSizeWordButton>> wordTiles(const TestApp& app, const QString& panel);
QStringList words(const TestApp& app, const QString& panel);
/// Taps these words into the sorted panel.
void tapWords(TestApp& app, const QStringList& parts);

/// The tile, or null, in each slot of "srcLetterPanel" or "dstLetterPanel".
std::vector<std::shared_ptr<exercise_types::LetterNode>> letterTiles(const TestApp& app, const QString& row);
/// An empty slot reads "_".
QString letters(const TestApp& app, const QString& row);
/// Taps these letters into the target row.
void tapLetters(TestApp& app, const QString& word);

}
