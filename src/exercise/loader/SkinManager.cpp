/*
 * Gives the program one place to load skin libraries and look up what they define. The work is
 * done by an AssetLoader, whose events are sent on from here; the lookups read its registry, so a
 * file can be found as soon as it has loaded. LoadEvent::FINISH is not sent on: after a failure
 * the end shows in isFinished, which is already true when the error of the last file to end
 * arrives.
 */
#include "exercise/loader/SkinManager.h"

#include "exercise/loader/StopAndStartMCUtil.h"

namespace oru::exercise {
namespace {

std::shared_ptr<SkinManager>& instance()
{
    static auto& manager = *new std::shared_ptr<SkinManager>;
    return manager;
}

template <class T>
T valueOrNull(const std::optional<AssetData>& data)
{
    // std::get would throw on another kind of data, so the kind is tested first.
    return data && std::holds_alternative<T>(*data) ? std::get<T>(*data) : nullptr;
}

}

SkinManager& SkinManager::getInstance()
{
    if (!instance())
        instance().reset(new SkinManager);
    return *instance();
}

SkinManager::SkinManager()
{
    _loader->addEventListener(Event::COMPLETE, {this, &SkinManager::passOn});
    _loader->addEventListener(ProgressEvent::PROGRESS, {this, &SkinManager::passOn});
    _loader->addEventListener(ErrorEvent::IO_ERROR, {this, &SkinManager::passOnFailure});
    // Kept back, a file that may not be read would leave the listeners waiting for ever.
    _loader->addEventListener(ErrorEvent::SECURITY_ERROR, {this, &SkinManager::passOnFailure});
}

void SkinManager::passOnFailure(const LoadErrorEvent& error)
{
    // Both error types leave as IO_ERROR, so one listener catches either failure.
    dispatchEvent(LoadErrorEvent(ErrorEvent::IO_ERROR, error, error.data));
}

UrlRequestWrapper SkinManager::createSkinRequestByName(const QString& name, const QString& url, const RequestData& data)
{
    return {name, {url + UrlSuffix::VALUE + "?0", data}};
}

UrlRequestWrapper SkinManager::createSkinRequest(const QString& url, const RequestData& data)
{
    // Registered under the address without the suffix, so callers look the file up by the address
    // they gave.
    return {url, {url + UrlSuffix::VALUE, data}};
}

void SkinManager::load(std::vector<UrlRequestWrapper> list, BatchOptions options)
{
    _loader->load(std::move(list), options);
}

void SkinManager::destroy()
{
    _loader->destroy();
    // Comes last, since the reset may delete this manager.
    if (instance().get() == this)
        instance().reset();
}

std::shared_ptr<PakLoader> SkinManager::getPakLib(const QString& symbol, const QString& library) const
{
    const AssetLoader::Registry& loads = _loader->loaderDict();
    // An empty library name means the default one. A load found by name is the only one asked, so
    // the result is null when it does not answer; when there is none, the loads are tried in the
    // order of their names.
    const auto named = loads.value(library.isEmpty() ? _loader->defaultRefName() : library);
    for (const auto& load : named ? QList{named} : loads.values()) {
        if (auto pak = std::dynamic_pointer_cast<PakLoader>(load); pak && pak->getClass(symbol))
            return pak;
    }
    return nullptr;
}

std::shared_ptr<const Symbol> SkinManager::getClass(const QString& symbol, const QString& library) const
{
    const auto pak = getPakLib(symbol, library);
    return pak ? pak->getClass(symbol) : nullptr;
}

void SkinManager::stopClipsOf(Object* instance)
{
    StopAndStartMCUtil::stopAll(dynamic_cast<Container*>(instance));
}

void SkinManager::createClassAddToArray(const QString& symbol, std::vector<std::shared_ptr<const Symbol>>& list) const
{
    const auto found = getClass(symbol);
    if (!found)
        throw IllegalStateError(symbol + " is null ");
    list.push_back(found);
}

std::optional<AssetData> SkinManager::getLoadData(const QString& name) const
{
    const auto load = _loader->loaderDict().value(name);
    // No value means that the name is not registered; a registered picture without content gives a
    // value that holds null.
    return load ? std::optional(load->data()) : std::nullopt;
}

std::shared_ptr<const SymbolLibrary> SkinManager::getPakData(const QString& name) const
{
    return valueOrNull<std::shared_ptr<const SymbolLibrary>>(getLoadData(name));
}

std::shared_ptr<const Artwork> SkinManager::getImageData(const QString& name) const
{
    return valueOrNull<std::shared_ptr<const Artwork>>(getLoadData(name));
}

bool SkinManager::addSkinRequest(const QString& name, const QString& url, const RequestData& data, bool replace)
{
    return _loader->addAssetRequest(name, url, data, replace);
}

void SkinManager::addSkinRequestList(const std::vector<Skin>& list)
{
    // Names that are registered already are skipped without notice.
    for (const Skin& skin : list)
        addSkinRequest(skin.name, skin.url);
}

}
