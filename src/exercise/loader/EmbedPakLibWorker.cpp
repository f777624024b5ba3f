/*
 * Creates the embedded bytes from their symbol, loads them as a library and reports its content as
 * the asset.
 */
#include "exercise/loader/EmbedPakLibWorker.h"

#include "runtime/skins/ClassSpace.h"

namespace oru::exercise {

void EmbedPakLibWorker::load(const Asset& asset)
{
    const auto symbol = ClassSpace::instance().find(asset.source);
    if (!symbol)
        throw Error("The embed Class object was null, no definition of " + asset.source);
    // Connected before the load starts, so that no outcome is missed.
    _loader.addEventListener(Event::COMPLETE, {this, &EmbedPakLibWorker::onComplete});
    _loader.addEventListener(ErrorEvent::IO_ERROR, {this, &EmbedPakLibWorker::fail});
    _loader.loadBytes(symbol->create<ByteBlock>()->bytes);
}

}
