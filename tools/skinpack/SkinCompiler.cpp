/*
 * Turns a folder of XML files into one tree in two passes. First declare reads the files,
 * following includes, and declareOne sorts their elements into constants, templates and
 * definitions. Then compile expands the definitions, where expand fills in values and hands each
 * element to the method for its tag, which calls expand again for what lies inside. Symbols and
 * instances are gathered on the way and compared at the end, so an instance may come before its
 * symbol. Nothing gathered is ever cleared, so each compile needs a new object.
 */
#include "skinpack/SkinCompiler.h"

#include "runtime/assets/AssetFile.h"
#include "runtime/display/Artwork.h"
#include "runtime/skins/TimelineReader.h"
#include "runtime/sound/Pcm.h"
#include "skinpack/Grammar.h"

#include <QDir>
#include <QDirIterator>
#include <QXmlStreamWriter>

namespace oru::skinpack {
namespace {

constexpr int DEEPEST_TEMPLATE = 32;

/// Gives an error that has no place yet the place of the element being worked on.
template <class Work>
void at(const Source& source, const Work& work)
{
    // A SkinError derives from Error, so it has to be caught first. It already carries the place
    // of the innermost element, which the enclosing calls of at would otherwise replace by their
    // own.
    try {
        work();
    } catch (const SkinError&) {
        throw;
    } catch (const Error& error) {
        throw SkinError(source, error.message());
    }
}

QMap<QString, QString> substituted(QMap<QString, QString> attributes, const Values& values)
{
    for (QString& value : attributes)
        value = substitute(value, values);
    return attributes;
}

// Writes the element back as XML with its placeholders filled in. Only the attributes run inside
// at, because each child gives its own errors their place.
void writeSvg(QXmlStreamWriter& xml, const Source& source, const Values& values)
{
    xml.writeStartElement(source.tag);
    at(source, [&] {
        for (const auto& [name, value] : substituted(source.attributes, values).toStdMap())
            xml.writeAttribute(name, value);
    });
    for (const Source& child : source.children)
        writeSvg(xml, child, values);
    xml.writeEndElement();
}

}

SkinElement SkinCompiler::compile(const QString& folder)
{
    QStringList files;
    for (QDirIterator found(folder, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files.append(found.next());
    // A directory is listed in no fixed order. Sorting settles which constants are known when
    // another one uses them, and the order of the elements in the result.
    files.sort();
    for (const QString& file : files)
        declare(file);

    SkinElement skin{.tag = "skin"};
    for (const Source& source : _definitions)
        expand(source, _constants, skin);
    for (const auto& [name, source] : _instances) {
        if (!_symbols.contains(name))
            throw SkinError(source, "there is no symbol \"" + name + '"');
    }
    return skin;
}

void SkinCompiler::declare(const QString& file)
{
    // The cleaned absolute path makes a file count as one, whether the folder listing or an
    // include leads to it.
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    if (_filesRead.contains(path))
        return;
    // Noted before the file is read, so files that include each other in a circle do not recurse
    // for ever.
    _filesRead.insert(path);
    const Source root = Source::read(path);
    if (root.tag != "skin")
        throw SkinError(root, "a skin file begins with <skin>");
    for (const Source& source : root.children)
        at(source, [&] { declareOne(source); });
}

void SkinCompiler::declareOne(const Source& source)
{
    if (source.tag == "include") {
        declare(QFileInfo(source.file).dir().filePath(source.attributes["file"]));
    } else if (source.tag == "const") {
        // All values of one <const> are worked out before the first is stored, so they can use
        // constants from earlier elements but not each other.
        for (const auto& [name, value] : substituted(source.attributes, _constants).toStdMap()) {
            if (_constants.contains(name))
                throw Error("the constant \"" + name + "\" is defined twice");
            _constants[name] = value;
        }
    } else if (source.tag == "template") {
        const QString name = source.attributes["name"];
        if (_templates.contains(name) || source.children.empty())
            throw Error("the template \"" + name + "\" is empty or defined twice");
        _templates[name] = source;
    } else {
        _definitions.push_back(source);
    }
}

void SkinCompiler::expand(const Source& source, const Values& values, SkinElement& parent, const Attributes& placement)
{
    at(source, [&] {
        Attributes attributes = substituted(source.attributes, values);
        // Placement replaces what the template's element says itself: a box written with x="0" and
        // used with x="5" ends up at 5.
        attributes.insert(placement);
        if (source.tag == "use")
            expandUse(source, attributes, values, parent);
        else if (source.tag == "each")
            expandEach(source, attributes, values, parent);
        else
            expandElement(source, attributes, values, parent);
    });
}

void SkinCompiler::expandUse(const Source& use, Attributes attributes, const Values& values, SkinElement& parent)
{
    const QString name = attributes.take("template");
    if (!_templates.contains(name))
        throw Error("there is no template \"" + name + '"');
    // Counts the <use> elements being expanded inside one another. The 33rd level is refused,
    // which stops a template that leads back to itself.
    if (++_depth > DEEPEST_TEMPLATE)
        throw Error("the template \"" + name + "\" uses itself");
    const Source& body = *_templates.constFind(name);

    // The template's own attributes are its parameters and their defaults, and these can refer to
    // constants only.
    Attributes parameters = substituted(body.attributes, _constants);
    parameters.remove("name");
    Attributes placement;
    // A declared parameter wins over a placement of the same name. For a template with w="10"
    // around a single box, a <use> with w="20" and x="5" sets the parameter w to 20 and moves the
    // box to 5. With several elements in the body x would be refused, as it would not be clear
    // which one to place.
    for (const auto& [key, value] : attributes.toStdMap()) {
        if (!parameters.contains(key) && !(isPlacement(key) && body.children.size() == 1))
            throw Error(QString("the template \"%1\" has no parameter \"%2\"").arg(name, key));
        (parameters.contains(key) ? parameters : placement)[key] = value;
    }
    // Starts from the constants and not from the caller's values, so a template sees a name from
    // around the <use> only if it is passed as a parameter.
    Values inner = _constants;
    for (const auto& [key, value] : parameters.toStdMap())
        inner[key] = value;

    for (const Source& source : body.children)
        expand(source, inner, parent, placement);
    // What stands inside the <use> joins the element that the template made.
    for (const Source& source : use.children)
        expand(source, values, parent.children.back());
    // The element's timeline was read before these children joined it, so it is read again with
    // them.
    if (!use.children.empty())
        readTimeline(parent.children.back());
    --_depth;
}

// Walks its lists in step: name="a b" file="c d" gives two rounds, with a, c and index 0, then b,
// d and index 1. Without attributes there are no rounds. The values are a copy, so the names end
// with the <each>.
void SkinCompiler::expandEach(const Source& each, const Attributes& lists, Values values, SkinElement& parent)
{
    const auto wordsOf = [](const QString& list) { return list.simplified().split(' '); };
    const qsizetype count = lists.isEmpty() ? 0 : wordsOf(lists.first()).size();
    for (qsizetype i = 0; i < count; ++i) {
        values["index"] = QString::number(i);
        for (const auto& [name, list] : lists.toStdMap()) {
            if (wordsOf(list).size() != count)
                throw Error("the lists of an <each> must be equally long");
            values[name] = wordsOf(list)[i];
        }
        for (const Source& source : each.children)
            expand(source, values, parent);
    }
}

void SkinCompiler::expandElement(const Source& source, const Attributes& attributes, const Values& values,
                                 SkinElement& parent)
{
    SkinElement element{.tag = source.tag, .attributes = attributes, .data = substitute(source.text, values).toUtf8()};
    // Comes before any file is read or child expanded, so the steps below can rely on the
    // attributes of this kind of element.
    checkElement(element, parent.tag);
    if (element.has("file"))
        element.data = readBeside(source, element.text("file"));
    // Only SVG files are text with placeholders. Other files keep their bytes, which a trip
    // through UTF-8 could change. A pair of braces inside an SVG file is read as a placeholder
    // too.
    if (element.has("file") && hasExtension(element.text("file"), "svg"))
        element.data = substitute(QString::fromUtf8(element.data), values).toUtf8();

    for (const Source& child : source.children) {
        if (element.tag == "art" && child.tag == "svg") {
            QXmlStreamWriter xml(&element.data);
            writeSvg(xml, child, values);
        } else {
            expand(child, values, element);
        }
    }

    // Whatever would fail in front of a child fails here instead.
    if (element.tag == "art")
        Artwork::decode(element.data);
    else if (element.tag == "sound")
        Pcm::decode(element.data);
    else if (element.tag == "instance")
        _instances.emplace_back(element.text("of"), source);
    else if (element.tag == "button" && std::ranges::count(element.children, "up", &SkinElement::tag) != 1)
        throw Error("a <button> needs one <up>");
    readTimeline(element);

    if (const QString symbol = element.text("symbol"); _symbols.contains(symbol))
        throw Error("the symbol \"" + symbol + "\" is defined twice");
    else if (!symbol.isEmpty())
        _symbols.insert(symbol);
    // Joins the parent only when complete, and as its last child, which is where expandUse looks
    // for it.
    parent.children.push_back(std::move(element));
}

QByteArray SkinCompiler::readBeside(const Source& source, const QString& name) const
{
    // A file beside the XML hides a built one of the same name. With no folder of built files
    // given, the second place is the working directory.
    for (const QDir& folder : {QFileInfo(source.file).dir(), QDir(_builtFiles)}) {
        if (QFile file(folder.filePath(name)); file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    throw Error("cannot read " + name);
}

}
