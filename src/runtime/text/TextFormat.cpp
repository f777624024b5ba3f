#include "runtime/text/TextFormat.h"

#include <QFont>

namespace oru::inline runtime {

QFont TextFormat::toFont() const
{
    // Left to itself, Qt falls back to the Japanese forms of 关, 直 and 门.
    QFont result({font, "Liberation Sans", "Noto Sans CJK SC"});
    result.setPixelSize(std::max(size, 1));
    result.setBold(bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    // Any letter spacing switches ligatures off, and a beginning reader must see "ff" as two letters.
    result.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

}
