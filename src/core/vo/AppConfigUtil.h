#pragma once

#include "core/vo/AppConfigVo.h"
#include "runtime/base/Object.h"
#include "runtime/db/Database.h"

namespace oru::core {

/// Offers the stored settings to code that has no way to the data store.
class AppConfigUtil {
public:
    /// What the data store is to this class.
    class Source {
    public:
        virtual ~Source() = default;
        virtual AppConfigPtr appConfig() = 0;
    };

    static void setDbProxy(std::weak_ptr<Source> store) { _store = std::move(store); }

    /// A fresh read of the row; null until the data store is set up, and while the row cannot be read.
    static AppConfigPtr appConfig()
    {
        const auto store = _store.lock();
        try {
            return store ? store->appConfig() : nullptr;
        } catch (const DatabaseError&) {
            // Those who ask here only look at the settings; their own work must go on.
            return nullptr;
        }
    }

private:
    static inline std::weak_ptr<Source> _store;
};

}
