#pragma once

#include "runtime/assets/PendingLoad.h"
#include "runtime/skins/ClassSpace.h"

namespace oru::inline runtime {

/// Loads a symbol library into the class space, then dispatches Event::COMPLETE or an ErrorEvent.
/// Dropping the loader leaves the symbols there.
class LibraryLoader : public EventDispatcher {
public:
    void load(const QString& url);
    void loadBytes(const QByteArray& bytes);
    /// Abandons a load in progress.
    void close() { _load.cancel(); }
    /// Abandons a load in progress and takes the library out of the class space.
    void unload();

    /// The loaded library, or null.
    const std::shared_ptr<const SymbolLibrary>& content() const { return _content; }
    /// A symbol of the whole class space; null when there is none, or while nothing is loaded.
    std::shared_ptr<const Symbol> find(const QString& name) const;

private:
    PendingLoad _load{*this};
    std::shared_ptr<const SymbolLibrary> _content;
};

}
