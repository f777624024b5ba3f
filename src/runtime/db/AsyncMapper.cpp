/*
 * Posts each job to the Clock; opening and closing are jobs too, so they keep their place among
 * the others.
 */
#include "runtime/db/AsyncMapper.h"

#include "runtime/clock/Clock.h"

namespace oru::inline runtime {

void AsyncMapper::open(const QString& path, const Callback<>& onOpen, const ErrorHandler& onError)
{
    // onOpen is part of the job: a failed open skips it, and a DatabaseError from it reaches
    // onError.
    const auto job = [=](EntityMapper& mapper) {
        mapper.open(path);
        onOpen();
    };
    run({this, job}, onError);
}

void AsyncMapper::close()
{
    run({this, [](EntityMapper& mapper) { mapper.close(); }}, {});
}

void AsyncMapper::run(const Job& job, const ErrorHandler& onError)
{
    const auto attempt = [this, job, onError] {
        try {
            job(_mapper);
        } catch (const DatabaseError& error) {
            onError(error.message());
        }
    };
    Clock::instance().post({this, attempt});
}

}
