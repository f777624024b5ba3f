#pragma once

#include "runtime/assets/AssetRegistry.h"
#include "runtime/events/ErrorEvent.h"

namespace oru::inline runtime {

/// One file for a preloader.
struct Asset {
    QString source;
    /// Its name in the registry.
    QString key;
    /// Chooses the worker: "json", "txt", "mp3", "pak", "svg"... When empty, the source's extension does.
    QString type;
    /// Only accompanies the screens, like a page's sound: when it fails it is logged and left out, and the rest load
    /// as if it had not been asked for.
    bool isOptional = false;
};

/// Loads one asset for a preloader, and answers once through `complete` or `fail`, never from inside `load`.
class AssetWorker : public Object {
public:
    /// May throw an Error, which counts as the asset's failure.
    virtual void load(const Asset& asset) = 0;

    Signal<const AssetData&> completed;
    Signal<const ErrorEvent&> failed;

protected:
    void complete(const AssetData& data) { completed.dispatch(data); }
    void fail(const ErrorEvent& error) { failed.dispatch(error); }
};

}
