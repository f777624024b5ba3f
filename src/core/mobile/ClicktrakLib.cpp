/*
 * Keeps one library object for the current host and ties its session calls to the host's
 * activation events.
 */
#include "core/mobile/ClicktrakLib.h"

namespace oru::core {

ClicktrakLib& ClicktrakLib::instance()
{
    static std::unique_ptr<ClicktrakLib> library;
    // The weak pointer is null once its host is gone; a new object then registers with the current
    // host.
    if (!library || !library->_host)
        library.reset(new ClicktrakLib(Host::current()));
    return *library;
}

ClicktrakLib::ClicktrakLib(Host& host) : _host(&host), _extension(host.findExtension("ios.Clicktrak"))
{
    host.addEventListener(Host::ACTIVATE, {this, &ClicktrakLib::onResume});
    host.addEventListener(Host::DEACTIVATE, {this, &ClicktrakLib::onPause});
    // Reports a resume at creation, without waiting for the next ACTIVATE.
    onResume();
}

void ClicktrakLib::call(int functionCode, const QVariantList& arguments)
{
    if (_extension)
        _extension->call(functionCode, arguments);
}

}
