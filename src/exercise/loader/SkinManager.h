#pragma once

#include "exercise/loader/AssetLoader.h"
#include "exercise/loader/FileLoaders.h"

namespace oru::exercise {

/// Loads the skin libraries of a pack and makes their symbols. For each file it dispatches a ProgressEvent or a
/// LoadErrorEvent of the type ErrorEvent::IO_ERROR, and Event::COMPLETE when all have loaded.
class SkinManager final : public EventDispatcher, public IDestroyable {
public:
    /// A library's name and address.
    struct Skin {
        QString name;
        QString url;
    };

    static SkinManager& getInstance();
    static UrlRequestWrapper createSkinRequestByName(const QString& name, const QString& url = {},
                                                     const RequestData& data = {});
    static UrlRequestWrapper createSkinRequest(const QString& url, const RequestData& data = {});

    void load(std::vector<UrlRequestWrapper> list, BatchOptions options = {});
    void startLoad(BatchOptions options = {}) { _loader->startLoad(options); }
    /// Drops the running batch, which sends no further event.
    void abandon() { _loader->abandon(); }
    bool isFinished() const { return _loader->isFinished(); }
    /// Unloads every library. The next `getInstance` makes a new manager.
    void destroy() override;

    /// The library that answers for the symbol, or null. When nothing has that library name, all are asked.
    std::shared_ptr<PakLoader> getPakLib(const QString& symbol, const QString& library = {}) const;
    std::shared_ptr<const Symbol> getClass(const QString& symbol, const QString& library = {}) const;
    /// A new instance, or null when no library defines the symbol. Throws when it is of another kind.
    template <class T = Object>
    std::shared_ptr<T> getClassInstance(const QString& symbol, const QString& library = {},
                                        bool stopClips = false) const
    {
        const auto found = getClass(symbol, library);
        auto instance = found ? found->create<T>() : nullptr;
        if (stopClips)
            stopClipsOf(instance.get());
        return instance;
    }
    /// Throws when no library defines the symbol.
    void createClassAddToArray(const QString& symbol, std::vector<std::shared_ptr<const Symbol>>& list) const;

    std::optional<AssetData> getLoadData(const QString& name) const;
    std::shared_ptr<const SymbolLibrary> getPakData(const QString& name) const;
    std::shared_ptr<const Artwork> getImageData(const QString& name) const;

    bool addSkinRequest(const QString& name, const QString& url, const RequestData& data = {}, bool replace = false);
    void addSkinRequestList(const std::vector<Skin>& list);
    void removeSkinByName(const QString& name) { _loader->removeByRefName(name); }
    void clearMaterialList() { _loader->clearMaterialList(); }
    void setDefaultRefName(const QString& name) { _loader->setDefaultRefName(name); }
    void clearDefaultRefName() { _loader->clearDefaultRefName(); }

private:
    SkinManager();

    static void stopClipsOf(Object* instance);
    void passOn(Event& event) { dispatchEvent(event); }
    void passOnFailure(const LoadErrorEvent& error);

    const std::shared_ptr<AssetLoader> _loader = std::make_shared<AssetLoader>();
};

}
