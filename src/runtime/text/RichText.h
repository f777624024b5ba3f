#pragma once

#include "runtime/text/TextFormat.h"

#include <vector>

namespace oru::inline runtime {

/// A text with one format for each of its UTF-16 code units.
struct RichText {
    QString text;
    std::vector<TextFormat> formats;

    void append(const QString& more, const TextFormat& format);

    /// Reads <font color>, <u>, <b>, <i>, <br>, <p> and character entities. Other tags are dropped.
    static RichText fromHtml(const QString& html, const TextFormat& base);
};

}
