#pragma once

#include <QString>

namespace oru::core {

/// Turns version texts into numbers that can be compared.
class AppPackagingUtils {
public:
    /// "1.2.3" gives 1002003. Only the last three parts count, and one that is no number drops those after it.
    static int getAndroidVersionNum(const QString& version);
};

}
