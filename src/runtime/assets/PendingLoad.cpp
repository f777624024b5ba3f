/*
 * Defers reading and decoding to a timer turn, so a loader's events never arrive from inside the
 * call that started it.
 */
#include "runtime/assets/PendingLoad.h"

#include "runtime/assets/AssetFile.h"

namespace oru::inline runtime {

void PendingLoad::start(const QString& url, const Decoder& decode)
{
    run(url, [=] { decode(readAsset(url)); });
}

void PendingLoad::run(const QString& url, const std::function<void()>& work)
{
    const auto finish = [loader = &_loader, failures = _failures, url, work] {
        try {
            work();
        } catch (const Error& error) {
            if (failures)
                failures->error("{0} is left out: {1}", url, error.message());
            loader->dispatchEvent(loadFailure(url, error));
            return;
        }
        // Dispatched outside the try block, so an Error thrown by a listener is not mistaken for a
        // failed load.
        loader->dispatchEvent(Event(Event::COMPLETE));
    };
    _timer.start(0ms, {&_loader, finish});
}

}
