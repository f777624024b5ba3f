#pragma once

#include "runtime/assets/PendingLoad.h"

namespace oru::inline runtime {

/// Loads a text file, then dispatches Event::COMPLETE or an ErrorEvent.
class UrlLoader : public EventDispatcher {
public:
    void load(const QString& url)
    {
        _load.start(url, [this](const QByteArray& bytes) { _text = QString::fromUtf8(bytes); });
    }

    void close() { _load.cancel(); }
    const QString& text() const { return _text; }

private:
    PendingLoad _load{*this};
    QString _text;
};

}
