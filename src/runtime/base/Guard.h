#pragma once

#include "runtime/events/Signal.h"

#include <QString>

#include <exception>

namespace oru::inline runtime {

/// Announces the message of each error that reached the event loop.
Signal<const QString&>& uncaughtErrors();

void reportUncaught(const std::exception& error);

/// Runs one piece of work for the event loop: an error ends the work and is logged, and the loop goes on.
template <class Work>
void guarded(const Work& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        reportUncaught(error);
    }
}

}
