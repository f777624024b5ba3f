/*
 * Reads an XML file into a tree of elements that remember their file and line, so that later
 * mistakes can be reported there. read moves to the root and readElement recurses from it. A
 * parsing error ends all the loops and is reported once, after the tree is built.
 */
#include "skinpack/Source.h"

#include <QFile>
#include <QXmlStreamReader>

namespace oru::skinpack {
namespace {

Source readElement(QXmlStreamReader& xml, const QString& file)
{
    Source element{.tag = xml.qualifiedName().toString(), .file = file, .line = xml.lineNumber()};
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        element.attributes[attribute.qualifiedName().toString()] = attribute.value().toString();
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        // The call consumes the child's end tag, so the end tag that stops this loop is the
        // element's own.
        if (xml.isStartElement())
            element.children.push_back(readElement(xml, file));
        else if (xml.isCharacters())
            element.text += xml.text();
    }
    element.text = element.text.trimmed();
    return element;
}

}

Source Source::read(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw Error("cannot read " + file);
    QXmlStreamReader xml(&input);
    // Keeps prefixes in names and xmlns among the attributes, so inline SVG can be written out
    // again.
    xml.setNamespaceProcessing(false);
    xml.readNextStartElement();
    Source root = readElement(xml, file);
    if (xml.hasError())
        throw SkinError({.file = file, .line = xml.lineNumber()}, xml.errorString());
    return root;
}

}
