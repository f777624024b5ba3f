#pragma once

#include <QString>

namespace oru::core {

/// The addresses and secrets that a school sets in oru-settings.txt.
struct AppSettings {
    /// Reads the file; throws an Error when it is missing or malformed, or a key holds a value of another kind.
    static AppSettings read();

    /// The network counts as available while this address answers.
    QString statusURL;
    QString homePage;
    QString analyticsKey;
    QString consolePassword;
    QString webStoreURL;
};

}
