#pragma once

#include "exercise/loader/UrlRequest.h"
#include "runtime/assets/AssetRegistry.h"
#include "runtime/events/ErrorEvent.h"
#include "runtime/events/EventDispatcher.h"
#include "util/IDestroyable.h"

namespace oru::exercise {

/// Loads one file, trying again when it fails, then dispatches Event::COMPLETE or the last attempt's ErrorEvent.
class LoaderBase : public EventDispatcher, public IDestroyable {
public:
    void load(const UrlRequest& request);
    void destroy() override { _request = {}; }

    /// What has loaded.
    virtual AssetData data() const { return {}; }
    const QString& url() const { return _request.url; }
    int allowTry() const { return _allowTry; }
    void setAllowTry(int attempts) { _allowTry = std::max(attempts, 1); }
    const QString& refName() const { return _refName; }
    void setRefName(const QString& name) { _refName = name; }

protected:
    explicit LoaderBase(int attempts) { setAllowTry(attempts); }

    /// Names the runtime's loader that does the work.
    void listenTo(EventDispatcher& source);
    virtual void startAttempt(const UrlRequest& request) = 0;

private:
    void onComplete();
    void onError(const ErrorEvent& error);

    UrlRequest _request;
    int _allowTry = 1;
    int _tryTimes = 0;
    QString _refName;
};

}
