#pragma once

namespace oru::touch {

/// The inner space on each side of a box, in pixels.
struct BoxPadding {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const BoxPadding&) const = default;
};

}
