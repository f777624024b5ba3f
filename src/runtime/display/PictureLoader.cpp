/*
 * Holds one loaded picture at a time as its child; starting a load first cancels the pending one
 * and drops that picture.
 */
#include "runtime/display/PictureLoader.h"

namespace oru::inline runtime {

void PictureLoader::load(const QString& url)
{
    unload();
    _load.start(url, [this, url](const QByteArray& bytes) {
        _content = std::make_shared<Bitmap>(Artwork::decode(bytes));
        _url = url;
        addChild(_content);
    });
}

void PictureLoader::unload()
{
    close();
    _url.clear();
    if (const auto picture = std::exchange(_content, nullptr))
        picture->removeFromParent();
}

}
