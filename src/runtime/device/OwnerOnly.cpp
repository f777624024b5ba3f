/*
 * Reads and narrows permission bits through stat and chmod. One function changes a path and logs
 * the outcome instead of reporting it to the caller; the other only tests a folder.
 */
#include "runtime/device/OwnerOnly.h"

#include "runtime/log/Logger.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace oru::inline runtime {
namespace {

constexpr Logger logger("OwnerOnly");

constexpr mode_t OTHERS = S_IRWXG | S_IRWXO;

QString octal(mode_t mode)
{
    // The mask drops the file type that st_mode also carries, so 040755 is shown as "0755".
    return '0' + QString::number(mode & 07777, 8);
}

}

void keepToOwner(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (path.isEmpty() || ::stat(name.constData(), &status) != 0 || (status.st_mode & OTHERS) == 0)
        return;
    // The owner's bits and the setuid, setgid and sticky bits stay: 0755 becomes 0700, and 0444
    // becomes 0400.
    const mode_t narrowed = status.st_mode & 07777 & ~OTHERS;
    if (::chmod(name.constData(), narrowed) == 0)
        logger.info("{0} was open to other users ({1}); narrowed to {2}", path, octal(status.st_mode), octal(narrowed));
    else
        logger.error("{0} is open to other users ({1}) and cannot be narrowed: {2}", path, octal(status.st_mode),
                     QString::fromLocal8Bit(std::strerror(errno)));
}

bool isOwnersAlone(const QString& folder)
{
    struct stat status {};
    // stat follows a symbolic link, so the folder it leads to is judged; a failed stat answers
    // false.
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & OTHERS) == 0;
}

}
