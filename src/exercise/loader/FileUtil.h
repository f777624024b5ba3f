#pragma once

#include <QString>

namespace oru::exercise {

/// Takes addresses apart.
class FileUtil {
public:
    /// The name before the extension that ends the address; throws when there is none.
    static QString getFileName(const QString& url);
};

}
