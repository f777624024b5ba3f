/*
 * Writes a tree of elements as a compressed .pak file and reads it back. The digest covers the
 * compressed body, so pakDigest can check a file without unpacking it, and fromPak does so before
 * it reads the tree.
 */
#include "runtime/skins/SkinElement.h"

#include "runtime/base/Error.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace oru::inline runtime {
namespace {

// A .pak file is this mark, the MD5 digest of the rest, and the compressed tree.
constexpr QByteArrayView MARK = "ORUPAK1\n";
constexpr qsizetype DIGEST_SIZE = 16;

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

void write(QDataStream& stream, const SkinElement& element)
{
    // The number of children goes before them, and read must take the fields in this same order.
    stream << element.tag << element.attributes << element.data << quint32(element.children.size());
    for (const SkinElement& child : element.children)
        write(stream, child);
}

SkinElement read(QDataStream& stream)
{
    SkinElement element;
    quint32 count = 0;
    stream >> element.tag >> element.attributes >> element.data >> count;
    if (stream.status() != QDataStream::Ok)
        throw Error("the skin library is malformed");
    // A count larger than the data holds ends in the error above, as the next read runs past the
    // end.
    while (count-- > 0)
        element.children.push_back(read(stream));
    return element;
}

}

QByteArray SkinElement::toPak() const
{
    QByteArray tree;
    QDataStream stream(&tree, QIODevice::WriteOnly);
    // The encoding of strings and maps depends on this version, so fromPak has to set the same
    // one.
    stream.setVersion(QDataStream::Qt_6_4);
    write(stream, *this);
    const QByteArray body = qCompress(tree);
    return MARK.toByteArray() + digestOf(body) + body;
}

QByteArray SkinElement::pakDigest(const QByteArray& bytes)
{
    // The mark fills bytes 0 to 7, the digest 8 to 23, and the body starts at 24. Shorter input
    // gives a shorter digest, which matches nothing.
    const QByteArray digest = bytes.mid(MARK.size(), DIGEST_SIZE);
    return bytes.startsWith(MARK) && digest == digestOf(bytes.mid(MARK.size() + DIGEST_SIZE)) ? digest : QByteArray();
}

SkinElement SkinElement::fromPak(const QByteArray& bytes)
{
    if (pakDigest(bytes).isEmpty())
        throw Error("not a skin library, or a damaged one");
    QDataStream stream(qUncompress(bytes.mid(MARK.size() + DIGEST_SIZE)));
    stream.setVersion(QDataStream::Qt_6_4);
    return read(stream);
}

}
