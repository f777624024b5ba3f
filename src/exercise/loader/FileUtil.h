#pragma once

#include <QString>

namespace oru::exercise {

/// Takes addresses apart.
class FileUtil {
public:
    /// In lower case: what follows the last ".", up to a "?".
    static QString getFileExtension(const QString& url) { return url.section('.', -1).section('?', 0, 0).toLower(); }
    /// The name before the extension that ends the address; throws when there is none.
    static QString getFileName(const QString& url);
};

}
