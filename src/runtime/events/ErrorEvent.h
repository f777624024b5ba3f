#pragma once

#include "runtime/events/Event.h"

namespace oru::inline runtime {

/// Says that a file could not be loaded, and why.
class ErrorEvent : public Event {
public:
    /// The file is missing, cut off or malformed.
    static constexpr EventType IO_ERROR = "ioError";
    /// The file is there but may not be read.
    static constexpr EventType SECURITY_ERROR = "securityError";

    ErrorEvent(EventType type, QString url, QString reason)
        : Event(type), url(std::move(url)), reason(std::move(reason))
    {}

    QString toString() const override { return url + ": " + reason; }

    QString url;
    QString reason;
};

}
