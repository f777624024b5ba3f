/*
 * Works through a queue one asset at a time, each on its own turn of the clock. The asset being
 * loaded stays at the front of the queue until its worker answers; onLoaded and onFailed use it to
 * find the key, then settle() removes it and asks for the next turn. A failure does not stop the
 * batch: the first one that matters is kept and dispatched once the queue is empty.
 */
#include "runtime/assets/AssetPreloader.h"

#include "runtime/assets/AssetFile.h"
#include "runtime/base/Json.h"
#include "runtime/clock/Clock.h"
#include "runtime/log/Logger.h"
#include "runtime/skins/ClassSpace.h"

namespace oru::inline runtime {
namespace {

constexpr Logger logger("AssetPreloader");

/// The worker for every kind of asset that is one file and one decoder.
class FileWorker final : public AssetWorker {
public:
    using Decoder = AssetData (*)(const QByteArray& bytes, const QString& url);

    explicit FileWorker(Decoder decode) : _decode(decode) {}

    void load(const Asset& asset) override
    {
        _data = _decode(readAsset(asset.source), asset.source);
        // The answer waits for a later turn, as AssetWorker demands, with the data held in a field
        // meanwhile. If the preloader drops the worker first, the weak owner makes this callback
        // do nothing.
        Clock::instance().post({this, [this] { complete(_data); }});
    }

private:
    Decoder _decode;
    AssetData _data;
};

using WorkerTable = QHash<QString, AssetPreloader::WorkerFactory>;

WorkerTable builtInWorkers()
{
    using Bytes = const QByteArray&;
    using Url = const QString&;
    const std::pair<QStringList, FileWorker::Decoder> kinds[] = {
        {{"json"}, [](Bytes bytes, Url) -> AssetData { return parseJson(bytes); }},
        {{"txt", "cfg", "xml", "html"}, [](Bytes bytes, Url) -> AssetData { return QString::fromUtf8(bytes); }},
        {{"mp3"}, [](Bytes bytes, Url url) -> AssetData { return std::make_shared<Sound>(Pcm::decode(bytes), url); }},
        {{"svg", "png", "jpg", "jpeg", "gif"}, [](Bytes bytes, Url) -> AssetData { return Artwork::decode(bytes); }},
        {{"pak"}, [](Bytes bytes, Url) -> AssetData { return ClassSpace::instance().load(bytes); }},
    };
    WorkerTable table;
    for (const auto& kind : kinds) {
        for (const QString& type : kind.first)
            table[type] = [decode = kind.second] { return std::make_shared<FileWorker>(decode); };
    }
    return table;
}

WorkerTable& workers()
{
    static WorkerTable table = builtInWorkers();
    return table;
}

}

void AssetPreloader::registerWorker(const QString& type, const WorkerFactory& factory)
{
    // A type that is already known gets the new factory, built-in types included.
    workers()[type] = factory;
}

void AssetPreloader::start()
{
    // While a worker is busy nothing needs starting, because settle() calls this again after the
    // answer.
    if (!_worker)
        _nextTurn.start(0ms, {this, &AssetPreloader::loadNext});
}

void AssetPreloader::dispose()
{
    _nextTurn.stop();
    _queue.clear();
    _worker.reset();
    _firstFailure.reset();
}

void AssetPreloader::loadNext()
{
    if (_queue.empty()) {
        // The failure is cleared before the dispatch, so a listener may begin another batch
        // without inheriting it.
        if (auto failure = std::exchange(_firstFailure, std::nullopt))
            dispatchEvent(*failure);
        else
            dispatchEvent(Event(Event::COMPLETE));
        return;
    }
    const Asset asset = _queue.front();
    try {
        const QString type = asset.type.isEmpty() ? extensionOf(asset.source) : asset.type;
        if (!workers().contains(type))
            throw Error("no worker for the type \"" + type + '"');
        _worker = workers()[type]();
        _worker->completed.add({this, &AssetPreloader::onLoaded});
        _worker->failed.add({this, &AssetPreloader::onFailed});
        _worker->load(asset);
    } catch (const Error& error) {
        // An unknown type, an unreadable file and a decoder's error all end here, so the asset
        // still leaves the queue.
        onFailed(loadFailure(asset.source, error));
    }
}

void AssetPreloader::onLoaded(const AssetData& data)
{
    AssetRegistry::instance().add(_queue.front().key, data);
    settle();
}

void AssetPreloader::onFailed(const ErrorEvent& error)
{
    // Data from an earlier load under this key must not pass for the file that failed.
    AssetRegistry::instance().remove(_queue.front().key);
    if (_queue.front().isOptional)
        logger.error("{0} is left out: {1}", _queue.front().source, error.reason);
    else if (!_firstFailure)
        _firstFailure.emplace(ErrorEvent::IO_ERROR, _queue.front().source, error.reason);
    settle();
}

void AssetPreloader::settle()
{
    _queue.pop_front();
    // The worker may still be inside complete(); the Callback running it keeps it alive until that
    // returns. The reset must precede start(), which does nothing while a worker is set.
    _worker.reset();
    start();
}

}
