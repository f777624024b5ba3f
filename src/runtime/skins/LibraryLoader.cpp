/*
 * Loads a library through PendingLoad and keeps it as the content, which stands for one counted
 * load in the class space.
 */
#include "runtime/skins/LibraryLoader.h"

namespace oru::inline runtime {

void LibraryLoader::load(const QString& url)
{
    _load.start(url, [this](const QByteArray& bytes) { _content = ClassSpace::instance().load(bytes); });
}

void LibraryLoader::loadBytes(const QByteArray& bytes)
{
    _load.run("(built-in library)", [this, bytes] { _content = ClassSpace::instance().load(bytes); });
}

void LibraryLoader::unload()
{
    close();
    // Emptying _content first means that a second call cannot undo a load that someone else still
    // counts on.
    if (const auto library = std::exchange(_content, nullptr))
        ClassSpace::instance().unload(*library);
}

std::shared_ptr<const Symbol> LibraryLoader::find(const QString& name) const
{
    return _content ? ClassSpace::instance().find(name) : nullptr;
}

}
