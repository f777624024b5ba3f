#pragma once

#include "core/vo/AppConfigVo.h"
#include "runtime/base/Object.h"
#include "runtime/clock/Clock.h"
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

    /// How long the row last read serves, once a read has met a file that another program holds.
    static constexpr Millis PAUSE_WHILE_HELD = 1s;

    static void setDbProxy(std::weak_ptr<Source> store)
    {
        _store = std::move(store);
        _lastRead = nullptr;
        _heldAt.reset();
    }

    /// Told by the store of each row it has written, so that the row served while the file is held is never older.
    static void setStored(const AppConfigVo& settings) { _lastRead = std::make_shared<AppConfigVo>(settings); }

    /// A fresh read of the row; null until the data store is set up, and while the row cannot be read. While another
    /// program holds the file, the row last read serves for a moment.
    static AppConfigPtr appConfig()
    {
        const auto store = _store.lock();
        if (!store)
            return nullptr;
        // Many look here in passing, a level text on every row of a list: one wait for the file is enough.
        const Millis now = Clock::instance().now();
        if (_heldAt && now - *_heldAt < PAUSE_WHILE_HELD)
            return lastRead();
        try {
            AppConfigPtr settings = store->appConfig();
            _lastRead = settings ? std::make_shared<AppConfigVo>(*settings) : nullptr;
            _heldAt.reset();
            return settings;
        } catch (const DatabaseBusyError&) {
            _heldAt = now;
            return lastRead();
        } catch (const DatabaseError&) {
            // Those who ask here only look at the settings; their own work must go on.
            return nullptr;
        }
    }

private:
    static AppConfigPtr lastRead() { return _lastRead ? std::make_shared<AppConfigVo>(*_lastRead) : nullptr; }

    static inline std::weak_ptr<Source> _store;
    static inline AppConfigPtr _lastRead;
    static inline std::optional<Millis> _heldAt;
};

}
