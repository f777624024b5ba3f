#pragma once

#include "runtime/skins/Symbol.h"

namespace oru::exercise {

/// The text that is appended to every address that is built for a batch.
struct UrlSuffix {
    static inline QString VALUE;
};

/// What travels with a request: an object, or a new instance of a symbol.
struct RequestData {
    RequestData() = default;
    template <std::derived_from<Object> T>
    RequestData(std::shared_ptr<T> given) : object(std::move(given))
    {}
    RequestData(const std::shared_ptr<const Symbol>& symbol) : object(symbol ? symbol->create() : nullptr) {}

    std::shared_ptr<Object> object;
};

/// One file to load.
struct UrlRequest {
    /// When there are bytes, they are loaded as a symbol library in place of the file.
    const ByteBlock* bytes() const { return dynamic_cast<const ByteBlock*>(data.object.get()); }

    QString url;
    RequestData data;
};

/// A request with the name under which its file is registered; that of a plain request is its address.
struct UrlRequestWrapper {
    UrlRequestWrapper(const UrlRequest& request) : name(request.url), req(request) {}
    UrlRequestWrapper(QString refName, UrlRequest request) : name(std::move(refName)), req(std::move(request)) {}

    QString name;
    UrlRequest req;
};

}
