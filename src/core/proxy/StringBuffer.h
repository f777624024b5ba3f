#pragma once

#include <QString>

namespace oru::core {

/// Collects a text piece by piece.
class StringBuffer {
public:
    void add(const QString& text) { _text += text; }
    bool isEmpty() const { return _text.isEmpty(); }
    const QString& toString() const { return _text; }

private:
    QString _text;
};

}
