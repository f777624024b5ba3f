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
    static const QRegularExpression mobile(R"(\A(13\d|14[57]|15[0-35-9]|18[0235-9])\d{8}\z)");
    return mobile.match(text).hasMatch();
}

}
