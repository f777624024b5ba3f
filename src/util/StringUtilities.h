#pragma once

#include <QString>

namespace oru::inline util {

/// Text helpers for the sentence exercises.
class StringUtilities {
public:
    static QString capitalizeFirstChar(const QString& text) { return text.left(1).toUpper() + text.mid(1); }
};

}
