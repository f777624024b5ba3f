/*
 * Cuts the name out of an address: "a/skin-1.pak" gives "skin-1", while "skin.pak?0" throws.
 */
#include "exercise/loader/FileUtil.h"

#include "runtime/base/Error.h"

#include <QRegularExpression>

namespace oru::exercise {

QString FileUtil::getFileName(const QString& url)
{
    const auto match = QRegularExpression(R"(([\w|-]+)\.[\w|]+\z)").match(url);
    if (!match.hasMatch())
        throw Error("error fileName!");
    return match.captured(1);
}

}
