#pragma once

#include "runtime/assets/PendingLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

namespace oru::inline runtime {

/// Loads a picture file into itself, then dispatches Event::COMPLETE or an ErrorEvent.
class PictureLoader : public Container {
public:
    void load(const QString& url);
    /// Abandons a load in progress.
    void close() { _load.cancel(); }
    /// Abandons a load in progress and drops the picture.
    void unload();

    /// The loaded picture, or null.
    const std::shared_ptr<Bitmap>& content() const { return _content; }
    /// The address of the loaded picture; empty while there is none.
    const QString& url() const { return _url; }

private:
    PendingLoad _load{*this, Logger("PictureLoader")};
    std::shared_ptr<Bitmap> _content;
    QString _url;
};

}
