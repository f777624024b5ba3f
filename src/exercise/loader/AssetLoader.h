#pragma once

#include "exercise/loader/LoadEvent.h"

#include <QMap>
#include <QSet>

namespace oru::exercise {

/// How a batch is loaded.
struct BatchOptions {
    /// A file that fails counts as loaded, and is not reported.
    bool ignoreError = false;
    int concurrent = 5;
    int tries = 3;
};

/// Loads batches of files, a few at a time, and keeps each file under its reference name. It dispatches a
/// ProgressEvent or a LoadErrorEvent for each, and at the end Event::COMPLETE, or LoadEvent::FINISH after a failure.
class AssetLoader : public EventDispatcher, public IDestroyable {
public:
    using Registry = QMap<QString, std::shared_ptr<LoaderBase>>;

    /// Abandons a running batch and starts this one. An empty batch completes inside the call.
    void load(std::vector<UrlRequestWrapper> list, BatchOptions options = {});
    /// Loads those of the stored requests whose names are not registered.
    void startLoad(BatchOptions options = {});
    /// Drops the running batch, which sends no further event. What has loaded stays registered.
    void abandon();
    void destroy() override;

    /// Stores a request for `startLoad`; false when the name is registered and is not to be replaced.
    bool addAssetRequest(const QString& name, const QString& url, const RequestData& data = {}, bool replace = false);
    /// Not for use while a batch runs: one that loses a file in flight never ends.
    void removeByRefName(const QString& name);
    /// Throws while a batch runs.
    void clearMaterialList();

    const QString& defaultRefName() const { return _defaultRefName; }
    void setDefaultRefName(const QString& name) { _defaultRefName = name; }
    void clearDefaultRefName() { _defaultRefName.clear(); }
    void setAllowTry(int attempts) { _allowTry = std::max(attempts, 1); }
    void setAllowConcurrent(int files) { _allowConCurrent = std::max(files, 1); }
    int allowTry() const { return _allowTry; }
    int allowConcurrent() const { return _allowConCurrent; }

    bool isLoading() const { return _isLoading; }
    bool isFinished() const { return _isFinished; }
    const Registry& loaderDict() const { return _loaderDict; }
    /// The addresses that failed in the last batch.
    const QSet<QString>& log() const { return _log; }

private:
    void advance();
    std::shared_ptr<LoaderBase> takeFromPool(const Event& event);
    void onLoaded(const Event& event);
    void onFailed(const ErrorEvent& error);
    void countAsLoaded();

    std::vector<std::shared_ptr<LoaderBase>> _loaderPool;
    std::vector<UrlRequestWrapper> _materialList;
    int _materialIndex = 0;
    int _materialDone = 0;
    int _errorCount = 0;
    Registry _loaderDict;
    bool _ignoreError = false;
    int _allowTry = 3;
    int _allowConCurrent = 5;
    bool _isLoading = false;
    bool _isFinished = false;
    QSet<QString> _log;
    QString _defaultRefName;
    /// Changes when a batch is dropped, which any listener may do.
    quint64 _batch = 0;
};

}
