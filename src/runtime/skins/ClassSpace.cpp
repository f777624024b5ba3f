/*
 * Finds symbols by name, first among the program's own types and then in the loaded libraries in
 * the order of their loading. Libraries are told apart by the digest of their bytes and counted,
 * so loading the same bytes twice takes two calls of unload to undo.
 */
#include "runtime/skins/ClassSpace.h"

namespace oru::inline runtime {

ClassSpace& ClassSpace::instance()
{
    static auto& space = *new ClassSpace;
    return space;
}

void ClassSpace::define(const QString& name, const Symbol::Factory& factory)
{
    // The search covers loaded libraries too, so a name that one of them defines is not taken
    // over.
    if (!find(name))
        _builtIn[name] = std::make_shared<Symbol>(name, factory);
}

std::shared_ptr<const SymbolLibrary> ClassSpace::load(const QByteArray& pak)
{
    const QByteArray digest = SkinElement::pakDigest(pak);
    if (const auto known = std::ranges::find(_libraries, digest, &Loaded::digest); known != _libraries.end()) {
        ++known->loads;
        return known->library;
    }
    // Damaged bytes make fromPak throw before the list changes, so no entry has an empty digest.
    _libraries.push_back({digest, std::make_shared<SymbolLibrary>(SkinElement::fromPak(pak)), 1});
    return _libraries.back().library;
}

void ClassSpace::unload(const SymbolLibrary& library)
{
    const auto found = std::ranges::find(_libraries, &library, [](const Loaded& entry) { return entry.library.get(); });
    if (found != _libraries.end() && --found->loads == 0)
        _libraries.erase(found);
}

std::shared_ptr<const Symbol> ClassSpace::find(const QString& name) const
{
    auto symbol = _builtIn.value(name);
    for (auto entry = _libraries.begin(); !symbol && entry != _libraries.end(); ++entry)
        symbol = entry->library->find(name);
    return symbol;
}

}
