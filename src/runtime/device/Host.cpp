#include "runtime/device/Host.h"

#include "runtime/base/Error.h"
#include "runtime/events/KeyboardEvent.h"

namespace oru::inline runtime {
namespace {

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

void Host::pressBackKey()
{
    if (dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, Key::Back)))
        quit();
}

}
