/*
 * Runs a list of file requests as a batch: a loader is picked for each request, a limited number
 * run side by side, and each outcome makes room for the next. advance starts loaders and detects
 * the end; onLoaded and onFailed take the finished loader out of the pool, and the count then
 * leads back to advance. Listeners are called in the middle of this and may start or drop a batch,
 * so the batch number is compared after a dispatch before the work goes on. Requests stay in the
 * list after a batch, and loaded files stay in the registry.
 */
#include "exercise/loader/AssetLoader.h"

#include "exercise/loader/AssetType.h"
#include "exercise/loader/FileLoaders.h"
#include "runtime/assets/AssetFile.h"
#include "runtime/log/Logger.h"

namespace oru::exercise {
namespace {

constexpr Logger logger("AssetLoader");

/// Stands in for the loader of a file of no known kind, so that the file fails like any other.
class RefusingLoader final : public LoaderBase {
public:
    RefusingLoader() : LoaderBase(1) { listenTo(_source); }

private:
    void startAttempt(const UrlRequest& request) override
    {
        _load.run(request.url, [] { throw Error("no loader for this kind of file"); });
    }

    EventDispatcher _source;
    PendingLoad _load{_source};
};

std::shared_ptr<LoaderBase> loaderFor(const UrlRequest& request)
{
    const QString extension = extensionOf(request.url);
    // Tested first, so a request that carries bytes gets a PakLoader whatever its extension. XML
    // counts as a text in AssetType but is refused further down.
    if (extension == AssetType::PAK || request.bytes())
        return std::make_shared<PakLoader>();
    if (AssetType::isSoundFile(extension))
        return std::make_shared<Mp3Loader>();
    if (AssetType::isTextFile(extension) && extension != AssetType::XML)
        return std::make_shared<TextLoader>();
    if (AssetType::isImageFile(extension))
        return std::make_shared<ImageLoader>();
    logger.error("unknow file ext:{0}", extension);
    return std::make_shared<RefusingLoader>();
}

}

void AssetLoader::load(std::vector<UrlRequestWrapper> list, BatchOptions options)
{
    abandon();
    _materialList = std::move(list);
    _ignoreError = options.ignoreError;
    setAllowConcurrent(options.concurrent);
    setAllowTry(options.tries);
    _log.clear();
    _isLoading = true;
    advance();
}

void AssetLoader::startLoad(BatchOptions options)
{
    std::erase_if(_materialList, [this](const auto& request) { return _loaderDict.contains(request.name); });
    // The list is passed as a copy and stored again, so a later call still has the requests and
    // tries those that failed once more.
    load(_materialList, options);
}

void AssetLoader::abandon()
{
    ++_batch;
    _loaderPool.clear();
    _materialIndex = _materialDone = _errorCount = 0;
    _isLoading = _isFinished = false;
}

void AssetLoader::destroy()
{
    abandon();
    _materialList.clear();
    // The registry is emptied before the loaders are destroyed, so code that runs meanwhile finds
    // no half-destroyed entry.
    for (const auto& loader : std::exchange(_loaderDict, {}))
        loader->destroy();
}

bool AssetLoader::addAssetRequest(const QString& name, const QString& url, const RequestData& data, bool replace)
{
    // Only registered names are checked: two waiting requests of one name both load, and the later
    // to finish keeps the entry.
    if (_loaderDict.contains(name) && !replace)
        return false;
    _loaderDict.remove(name);
    _materialList.emplace_back(name, UrlRequest{url + UrlSuffix::VALUE, data});
    return true;
}

void AssetLoader::removeByRefName(const QString& name)
{
    if (const auto loader = _loaderDict.take(name))
        loader->destroy();
    // Searches from the newest loader back; base() points one past the match, hence the std::prev.
    const auto last = std::ranges::find(_loaderPool.rbegin(), _loaderPool.rend(), name, &LoaderBase::refName);
    if (last != _loaderPool.rend())
        _loaderPool.erase(std::prev(last.base()));
}

void AssetLoader::clearMaterialList()
{
    if (_isLoading)
        throw IllegalStateError("Please wait for loading completed!");
    _materialList.clear();
}

void AssetLoader::advance()
{
    // With 7 requests and a limit of 5, the first call starts 5, and the next two outcomes start
    // one each.
    while (_materialIndex < std::ssize(_materialList) && std::ssize(_loaderPool) < _allowConCurrent) {
        const UrlRequestWrapper& request = _materialList[_materialIndex++];
        LoaderBase& loader = *_loaderPool.emplace_back(loaderFor(request.req));
        loader.setAllowTry(_allowTry);
        loader.setRefName(request.name);
        loader.addEventListener(Event::COMPLETE, {this, &AssetLoader::onLoaded});
        loader.addEventListener(ErrorEvent::IO_ERROR, {this, &AssetLoader::onFailed});
        loader.addEventListener(ErrorEvent::SECURITY_ERROR, {this, &AssetLoader::onFailed});
        loader.load(request.req);
    }
    // With 7 requests, 6 loaded and 1 failed make 7, so the batch ends with LoadEvent::FINISH.
    if (_materialDone + _errorCount < std::ssize(_materialList))
        return;
    _isLoading = false;
    _isFinished = true;
    dispatchEvent(Event(_errorCount == 0 ? Event::COMPLETE : LoadEvent::FINISH));
}

std::shared_ptr<LoaderBase> AssetLoader::takeFromPool(const Event& event)
{
    // This pointer keeps the loader alive once the pool lets go of it, while its own event is
    // still being dispatched.
    auto loader = shared(static_cast<LoaderBase*>(event.target()));
    loader->removeEventListener(Event::COMPLETE, {this, &AssetLoader::onLoaded});
    loader->removeEventListener(ErrorEvent::IO_ERROR, {this, &AssetLoader::onFailed});
    loader->removeEventListener(ErrorEvent::SECURITY_ERROR, {this, &AssetLoader::onFailed});
    std::erase(_loaderPool, loader);
    return loader;
}

void AssetLoader::onLoaded(const Event& event)
{
    const auto loader = takeFromPool(event);
    _loaderDict[loader->refName()] = loader;
    countAsLoaded();
}

void AssetLoader::onFailed(const ErrorEvent& error)
{
    const auto loader = takeFromPool(error);
    if (_ignoreError) {
        countAsLoaded();
        return;
    }
    ++_errorCount;
    _log.insert(loader->url());
    const quint64 batch = _batch;
    // advance runs first, so after the last file LoadEvent::FINISH precedes this error event, and
    // a listener that starts a new batch there suppresses it.
    advance();
    if (batch == _batch)
        dispatchEvent(LoadErrorEvent(error.type(), error, loader));
}

void AssetLoader::countAsLoaded()
{
    const quint64 batch = _batch;
    dispatchEvent(ProgressEvent(++_materialDone, int(_materialList.size())));
    if (batch == _batch)
        advance();
}

}
