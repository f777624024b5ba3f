#pragma once

#include "exercise/DataEvent.h"
#include "exercise/loader/LoaderBase.h"

namespace oru::exercise {

/// A stage of a batch. Only FINISH is sent: the batch has ended and a file has failed.
class LoadEvent : public DataEvent {
public:
    static constexpr EventType COMPLETE = "LoadEventCOMPLETE";
    static constexpr EventType FINISH = "LoadEventFINISH";
    static constexpr EventType ERROR = "LoadEventError";
    static constexpr EventType PROGRESS = "LoadEventPROGRESS";

    using DataEvent::DataEvent;
};

/// One more file of a batch has loaded.
class ProgressEvent : public Event {
public:
    static constexpr EventType PROGRESS = "progress";

    ProgressEvent(int loaded, int total) : Event(PROGRESS), loaded(loaded), total(total) {}

    int loaded;
    int total;
};

/// A file of a batch has failed all its attempts.
class LoadErrorEvent : public ErrorEvent {
public:
    LoadErrorEvent(EventType type, const ErrorEvent& error, std::shared_ptr<LoaderBase> loader)
        : ErrorEvent(type, error.url, error.reason), data(std::move(loader))
    {}

    std::shared_ptr<LoaderBase> data;
};

}
