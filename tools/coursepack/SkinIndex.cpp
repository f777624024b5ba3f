/*
 * Learns from the built skin files which modules and letter tiles exist, so that sources are held
 * against what can really be shown. The constructor reads the files once and sorts their symbols
 * into pages and, for the letter skin, other symbols; later calls only look names up.
 */
#include "coursepack/SkinIndex.h"

#include "coursepack/Files.h"
#include "quiz/consts/ExerciseType.h"
#include "runtime/base/Error.h"
#include "runtime/skins/SkinElement.h"

namespace oru::coursepack {
namespace {

using Type = quiz::ExerciseType;

struct Skin {
    Kind kind;
    const char* showForm;
    const char* file;
    /// A child that the pages have and the skin's other symbols lack.
    const char* pagePart;
};

// Each kind has its row here. The modules of a kind without one would be unknown to module().
constexpr Skin SKINS[] = {
    {Kind::Choice, Type::APPNAME_MULTIPLE_CHOICE, Type::SKIN_NAME_MULTIPLE_CHOICE, "select"},
    {Kind::WordMatching, Type::APPNAME_MATCHING, Type::SKIN_NAME_MATCHING, "cell"},
    {Kind::PictureMatching, Type::APPNAME_PIC_MATCHING, Type::SKIN_NAME_PIC_MATCHING, "matchContainer"},
    {Kind::Sentence, Type::APPNAME_SENTENCE_REORDERING, Type::SKIN_NAME_SENTENCE_REORDERING, "sortbox"},
    {Kind::Letters, Type::APPNAME_LETTER_REORDERING, Type::SKIN_NAME_LETTER_REORDERING, "checkButton"},
};

}

SkinIndex::SkinIndex(const QString& skinFolder)
{
    for (const Skin& skin : SKINS) {
        const auto isPagePart = [&](const SkinElement& child) { return child.text("name") == skin.pagePart; };
        for (const SkinElement& symbol : SkinElement::fromPak(readFile(skinFolder + '/' + skin.file)).children) {
            // A symbol counts as a page, and its name as a module, when a direct child bears the
            // page part's name. In the letter skin all other symbols are kept as possible tiles.
            if (std::ranges::any_of(symbol.children, isPagePart))
                _modules[symbol.text("symbol")] = {skin.kind, skin.showForm};
            else if (skin.kind == Kind::Letters)
                _letterSymbols.insert(symbol.text("symbol"));
        }
    }
}

Module SkinIndex::module(const QString& name) const
{
    // Looking up a missing name in a const map gives a default Module, so without this check a
    // misspelt module would pass as Kind::Choice.
    if (!_modules.contains(name))
        throw Error(QString("there is no module \"%1\", only %2").arg(name, _modules.keys().join(", ")));
    return _modules[name];
}

bool SkinIndex::hasTile(QChar letter) const
{
    // Capitals are looked up once and everything else doubled: 'A' as "A", 'a' as "aa".
    return _letterSymbols.contains(QString(letter.isUpper() ? 1 : 2, letter));
}

}
