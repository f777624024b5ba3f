#include "exercise/media/TextFit.h"

#include <limits>

namespace oru::exercise {
namespace {

/// A letter or digit of a script that is written with blanks between words, unlike Chinese.
bool isInWord(QChar character)
{
    return character.isLetterOrNumber() && character.unicode() < 0x2E80;
}

/// Whether a line ends inside a word, which a field does when the word is wider than its line.
bool breaksAWord(const TextField& field)
{
    const QString& text = field.text();
    for (int i = 1; i < text.size(); ++i) {
        if (isInWord(text[i - 1]) && isInWord(text[i]) && field.charBounds(i).y() != field.charBounds(i - 1).y())
            return true;
    }
    return false;
}

bool fits(const TextField& field)
{
    return field.multiline() ? field.numVisibleLines() >= field.numLines() && !breaksAWord(field)
                             : field.textWidth() + 2 * TextField::GUTTER <= field.localBounds().width();
}

}

int shrinkToFit(TextField& field)
{
    field.setWordWrap(field.multiline());
    int size = field.textFormat().size;
    while (size > MIN_FONT_SIZE && !fits(field))
        field.setFontSize(--size);
    return size;
}

int fitAlike(const std::vector<std::shared_ptr<TextField>>& fields)
{
    if (fields.empty())
        return 0;
    int size = std::numeric_limits<int>::max();
    for (const auto& field : fields)
        size = std::min(size, shrinkToFit(*field));
    for (const auto& field : fields)
        field->setFontSize(size);
    return size;
}

}
