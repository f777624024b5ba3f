#include "runtime/device/Host.h"

#include "runtime/base/Error.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/log/Logger.h"

namespace oru::inline runtime {
namespace {

constexpr Logger logger("Host");

Weak<Host> currentHost;

}

Host::Host()
{
    currentHost = this;
}

Host& Host::current()
{
    if (!currentHost)
        throw IllegalStateError("there is no host");
    return *currentHost.get();
}

void Host::openInBrowser(const QUrl& url)
{
    if (url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty())
        browse(url);
    else
        logger.warn("not a web address, so not opened: {0}", url.toString());
}

void Host::pressBackKey()
{
    if (dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, Key::Back)))
        quit();
}

}
