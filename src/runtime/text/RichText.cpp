/*
 * Turns simple markup into text with a format for each code unit. One regular expression finds
 * tags and entities, and the text between two matches is copied in the format on top of a stack,
 * which opening tags push and closing tags pop.
 */
#include "runtime/text/RichText.h"

#include <QRegularExpression>

namespace oru::inline runtime {
namespace {

QString decodeEntity(const QString& name)
{
    static const QHash<QString, QString> named = {{"lt", "<"},    {"gt", ">"},   {"amp", "&"},
                                                  {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00a0"}};
    // An unknown name such as "foo" comes back as it was written, with its "&" and ";".
    if (!name.startsWith('#'))
        return named.value(name, "&" + name + ";");
    // Both "#65" and "#x41" give "A". A number that cannot be read counts as 0 and yields no
    // character.
    const char32_t code = name.startsWith("#x") ? name.sliced(2).toUInt(nullptr, 16) : name.sliced(1).toUInt();
    return code > 0 && code <= QChar::LastValidCodePoint ? QString::fromUcs4(&code, 1) : QString();
}

TextFormat withTag(TextFormat format, const QString& tag, const QString& attributes)
{
    static const QRegularExpression colorAttribute(R"(color\s*=\s*['"]?(#?\w+))");
    format.underline |= tag == "u";
    format.bold |= tag == "b";
    format.italic |= tag == "i";
    // Without a valid colour the one inherited from the enclosing tag stays.
    if (const QColor color(colorAttribute.match(attributes).captured(1)); color.isValid())
        format.color = color;
    return format;
}

}

void RichText::append(const QString& more, const TextFormat& format)
{
    text += more;
    // Only the new units get the format, and the two members stay equally long.
    formats.resize(text.size(), format);
}

RichText RichText::fromHtml(const QString& html, const TextFormat& base)
{
    static const QRegularExpression markup(R"(<(/?)([A-Za-z]\w*)([^<>]*)>|&(#?\w+);)");
    static const QStringList formatTags = {"font", "u", "b", "i"};

    RichText rich;
    std::vector<TextFormat> open{base};
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : markup.globalMatch(html)) {
        rich.append(html.sliced(done, match.capturedStart() - done), open.back());
        done = match.capturedEnd();

        // A closing format tag drops the innermost format whatever its name, but never the base at
        // the bottom of the stack.
        const bool closes = match.capturedLength(1) > 0;
        const QString tag = match.captured(2).toLower();
        if (tag.isEmpty())
            rich.append(decodeEntity(match.captured(4)), open.back());
        else if (tag == "br" || (tag == "p" && !closes && !rich.text.isEmpty()))
            rich.append("\n", open.back());
        else if (formatTags.contains(tag) && !closes)
            open.push_back(withTag(open.back(), tag, match.captured(3)));
        else if (formatTags.contains(tag) && open.size() > 1)
            open.pop_back();
    }
    rich.append(html.sliced(done), open.back());
    return rich;
}

}
