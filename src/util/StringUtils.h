#pragma once

#include <QString>

namespace oru::inline util {

/// The text tests behind the record rules and the text input.
class StringUtils {
public:
    static QString trim(const QString& text) { return text.trimmed(); }
    static bool isEmail(const QString& text);
    /// Eleven digits that begin with 13 to 19, as every mainland mobile number does.
    static bool isMobile(const QString& text);
};

}
