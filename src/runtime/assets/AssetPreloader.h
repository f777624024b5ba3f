#pragma once

#include "runtime/assets/AssetWorker.h"
#include "runtime/clock/Timer.h"

#include <deque>

namespace oru::inline runtime {

/// Loads a batch of assets into the AssetRegistry, in order. When all have been tried it dispatches
/// Event::COMPLETE, or ErrorEvent::IO_ERROR for the first that failed. It can then take another batch.
class AssetPreloader : public EventDispatcher {
public:
    using WorkerFactory = std::function<std::shared_ptr<AssetWorker>()>;

    static void registerWorker(const QString& type, const WorkerFactory& factory);

    void add(const Asset& asset) { _queue.push_back(asset); }
    /// The batch ends on a later turn, even when it is empty.
    void start();
    /// Abandons the batch without an event.
    void dispose();

private:
    void loadNext();
    void onLoaded(const AssetData& data);
    void onFailed(const ErrorEvent& error);
    void settle();

    std::deque<Asset> _queue;
    std::shared_ptr<AssetWorker> _worker;
    std::optional<ErrorEvent> _firstFailure;
    Timer _nextTurn;
};

}
