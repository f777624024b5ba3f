/*
 * Holds the decisions that are the same on every device: which addresses may be opened, whether
 * this copy may use the data folder, and what the back key does. Each decides first and leaves the
 * action to a virtual method of the subclass.
 */
#include "runtime/device/Host.h"

#include "runtime/base/Error.h"
#include "runtime/device/FolderClaim.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/log/Logger.h"

#include <QDir>

namespace oru::inline runtime {
namespace {

constexpr Logger logger("Host");

Weak<Host> currentHost;

}

Host::Host()
{
    currentHost = this;
}

Host::~Host() = default;

Host& Host::current()
{
    if (!currentHost)
        throw IllegalStateError("there is no host");
    return *currentHost.get();
}

void Host::openInBrowser(const QUrl& url)
{
    // QUrl gives the scheme in lower case, so "HTTPS" passes too; "http:page" has no host and is
    // refused.
    if (url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty())
        browse(url);
    else
        logger.warn("not a web address, so not opened: {0}", url.toString());
}

bool Host::claimDataFolder(const QString& folder)
{
    if (runsOneCopy())
        return true;
    // A start-up that waits for a busy file asks again, and must not let go of the folder in between.
    if (!_claim) {
        // The first call fixes the folder: later calls reuse this claim and do not look at their
        // argument.
        _claim = std::make_unique<FolderClaim>(folder);
        _claim->onHandover = [this] { comeToFront(); };
    }
    switch (_claim->claim()) {
    case FolderClaim::Outcome::Held:
        return true;
    case FolderClaim::Outcome::HandedOver:
        logger.info("another copy runs on {0}; it comes to the front", _claim->folder());
        return false;
    case FolderClaim::Outcome::Unanswered:
        break;
    }
    sayWhyItEnds(QString("本程序已经在运行，使用着数据文件夹\n%1\n但它没有回应。请先关闭正在运行的程序，再重新启动。")
                     .arg(QDir::toNativeSeparators(_claim->folder())));
    return false;
}

void Host::pressBackKey()
{
    // A listener that cancels the event makes this false, and the application stays.
    if (dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, Key::Back)))
        quit();
}

}
