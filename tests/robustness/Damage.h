#pragma once

#include "support/TestHome.h"

#include <optional>

namespace oru::test {

/// A way for a shipped file to be broken: gone, cut off half way, or with bytes in its middle scrambled.
enum class Damage { Missing, CutOff, Garbled };

inline constexpr Damage DAMAGES[] = {Damage::Missing, Damage::CutOff, Damage::Garbled};

inline const char* nameOf(Damage damage)
{
    constexpr const char* names[] = {"missing", "cut off", "garbled"};
    return names[int(damage)];
}

/// Breaks a file of the home's application folder.
inline void breakFile(TestHome& home, const QString& path, Damage damage)
{
    if (damage == Damage::Missing)
        return home.remove(path);
    QByteArray bytes = home.read(path);
    if (damage == Damage::CutOff) {
        bytes.truncate(bytes.size() / 2);
    } else {
        const qsizetype middle = bytes.size() / 2;
        for (qsizetype i = middle; i < std::min(bytes.size(), middle + 64); ++i)
            bytes[i] = char(bytes[i] ^ 0x5A);
    }
    home.write(path, bytes);
}

}
