/*
 * Adds up the parts of a version from the last to the first, with weights 1, 1000 and 1000000.
 */
#include "core/mobile/AppPackagingUtils.h"

#include <QRegularExpression>

namespace oru::core {

int AppPackagingUtils::getAndroidVersionNum(const QString& version)
{
    static const QRegularExpression leadingDigits("^\\s*(\\d+)");
    QStringList parts = version.split('.');
    quint32 sum = 0;
    for (const quint32 weight : {1, 1'000, 1'000'000}) {
        if (parts.isEmpty())
            break;
        const auto digits = leadingDigits.match(parts.takeLast());
        // "2.5" gives 5 + 2000 = 2005. For "1.x.3" the sum runs 3, 0, 1000000.
        sum = digits.hasMatch() ? sum + weight * quint32(digits.captured(1).toULongLong()) : 0;
    }
    return int(sum);
}

}
