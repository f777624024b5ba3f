#pragma once

#include "runtime/base/Callback.h"
#include "runtime/db/EntityMapper.h"

namespace oru::inline runtime {

/// A mapper with a connection of its own, whose work is done on later turns of the event loop, in the order asked.
/// Work that is still waiting when the mapper goes is dropped.
class AsyncMapper : public Object {
public:
    using Job = Callback<EntityMapper&>;
    using ErrorHandler = Callback<const QString&>;

    explicit AsyncMapper(int loggingLevel = 0) : _mapper(loggingLevel) {}

    void open(const QString& path, const Callback<>& onOpen, const ErrorHandler& onError);
    void close();
    /// Runs the job with the mapper; a DatabaseError that it throws goes to `onError`.
    void run(const Job& job, const ErrorHandler& onError);

private:
    EntityMapper _mapper;
};

}
