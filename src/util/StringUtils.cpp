/*
 * Matches whole strings against patterns compiled once, at the first call; the anchors at both
 * ends reject even a trailing line break.
 */
#include "util/StringUtils.h"

#include <QRegularExpression>

namespace oru::inline util {

bool StringUtils::isEmail(const QString& text)
{
    static const QRegularExpression email(R"(\A[\w.-]+@\w[\w.-]*\.[A-Za-z]{2,4}\z)");
    return email.match(text).hasMatch();
}

bool StringUtils::isMobile(const QString& text)
{
    static const QRegularExpression mobile(R"(\A1[3-9][0-9]{9}\z)");
    return mobile.match(text).hasMatch();
}

}
