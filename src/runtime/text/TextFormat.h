#pragma once

#include <QColor>
#include <QString>

class QFont;

namespace oru::inline runtime {

enum class TextAlign { Left, Center, Right };

/// How characters and their lines look.
struct TextFormat {
    QString font = "Arial";
    /// In pixels.
    int size = 12;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Carried along with the format; a link is never opened.
    QString url;
    QString target;
    TextAlign align = TextAlign::Left;
    double leftMargin = 0;
    double rightMargin = 0;
    double indent = 0;
    /// Added between lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;

    /// The font, with the Simplified Chinese fallback, measuring the same at every scale.
    QFont toFont() const;
};

}
