/*
 * Builds live objects from the elements of a skin: sounds directly, everything else through
 * buildNode, which picks a builder by tag and then applies the common attributes with place. Clips
 * call buildNode again for their children, and buttons build a clip for each state. Decoded
 * sounds, timelines and artworks are kept in the builder and shared between instances. Sounds and
 * timelines are found by the address of their element, so the element tree must stay where it is
 * while the builder is in use.
 */
#include "runtime/skins/SymbolBuilder.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/skins/ClassSpace.h"
#include "runtime/skins/TimelineReader.h"
#include "runtime/sound/Sound.h"
#include "runtime/text/TextField.h"

namespace oru::inline runtime {
namespace {

// Without a default, a missing attribute gives an invalid QColor, which is distinct from black.
QColor colorOf(const SkinElement& element, const QString& name, const QColor& otherwise = {})
{
    return element.has(name) ? QColor(element.text(name)) : otherwise;
}

std::shared_ptr<Node> buildText(const SkinElement& element)
{
    const QString align = element.text("align");
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat({.font = element.has("font") ? element.text("font") : TextFormat().font,
                                 .size = int(element.number("size", 18)),
                                 .color = colorOf(element, "color", Qt::black),
                                 .bold = element.flag("bold"),
                                 .italic = element.flag("italic"),
                                 .underline = element.flag("underline"),
                                 .align = align == "center"  ? TextAlign::Center
                                          : align == "right" ? TextAlign::Right
                                                             : TextAlign::Left,
                                 .leading = element.number("leading")});
    // One attribute switches both line breaks and wrapping.
    field->setMultiline(element.flag("multiline"));
    field->setWordWrap(element.flag("multiline"));
    if (element.text("valign") == "middle")
        field->setVerticalAlign(TextField::VerticalAlign::Middle);
    field->setText(QString::fromUtf8(element.data));
    return field;
}

void place(Node& node, const SkinElement& element)
{
    if (element.has("width"))
        node.setWidth(element.number("width"));
    if (element.has("height"))
        node.setHeight(element.number("height"));
    const double scale = element.number("scale", 1);
    // Multiplies the scale that the node has by now, so what its size or its own symbol set is
    // kept. From a scale of 1, scale="2" with scaleX="0.5" gives 1 across and 2 down.
    node.setScale(node.scaleX() * scale * element.number("scaleX", 1),
                  node.scaleY() * scale * element.number("scaleY", 1));
    // From here on a missing attribute sets its default, so an instance does not keep the
    // position, rotation, alpha or name of the symbol it was made from.
    node.setPos({element.number("x"), element.number("y")});
    node.setRotation(element.number("rotation"));
    node.setAlpha(element.number("alpha", 1));
    node.setName(element.text("name"));
    // Only the word "false" hides a node, whereas flag() needs the word "true" to switch something
    // on.
    node.setVisible(element.text("visible") != "false");
    if (element.flag("cache"))
        node.setCacheAsBitmap(true);
    if (element.text("input") == "false") {
        node.setMouseEnabled(false);
        // The node's own switch leaves its children alone, so a container needs this second one.
        if (auto* container = dynamic_cast<Container*>(&node))
            container->setMouseChildren(false);
    }
}

}

std::shared_ptr<Object> SymbolBuilder::build(const SkinElement& element)
{
    if (element.tag != "sound")
        return buildNode(element);
    // Decoding happens at the first use of the element; later sounds share the samples.
    if (!_sounds.contains(&element))
        _sounds.insert(&element, Pcm::decode(element.data));
    return std::make_shared<Sound>(_sounds[&element], element.text("symbol"));
}

std::shared_ptr<Node> SymbolBuilder::buildNode(const SkinElement& element)
{
    std::shared_ptr<Node> node;
    // A tag that is not named here is built as a clip. An instance is looked up in the whole class
    // space, so it may come from another library, and create throws if the name is unknown or no
    // Node.
    if (element.tag == "button")
        node = buildButton(element);
    else if (element.tag == "text")
        node = buildText(element);
    else if (element.tag == "box" || element.tag == "art")
        node = std::make_shared<Bitmap>(artworkOf(element));
    else if (element.tag == "instance")
        node = ClassSpace::instance().create<Node>(element.text("of"));
    else
        node = buildClip(element);
    place(*node, element);
    return node;
}

std::shared_ptr<Node> SymbolBuilder::buildClip(const SkinElement& element)
{
    auto clip = std::make_shared<Clip>();
    for (const SkinElement& child : element.children) {
        // Other children are passed over here; readTimeline gets the whole element.
        if (isNodeElement(child))
            clip->addChild(buildNode(child));
    }
    if (!_timelines.contains(&element))
        _timelines.insert(&element, std::make_shared<Timeline>(readTimeline(element)));
    clip->setTimeline(_timelines[&element]);
    if (element.flag("autoplay"))
        clip->play();
    return clip;
}

std::shared_ptr<Node> SymbolBuilder::buildButton(const SkinElement& element)
{
    static const QStringList states = {"up", "over", "down", "hit"};
    auto button = std::make_shared<Button>();
    for (const SkinElement& child : element.children) {
        // The position in states is cast to Button::State, so both must keep the same order:
        // "down" is 2. Looks are built without place, so attributes such as x on a state element
        // have no effect.
        if (const auto state = states.indexOf(child.tag); state >= 0)
            button->setLook(Button::State(state), buildClip(child));
    }
    return button;
}

std::shared_ptr<const Artwork> SymbolBuilder::artworkOf(const SkinElement& element)
{
    // Equal pictures and boxes become one artwork, wherever in the skin they stand.
    QByteArray key = element.data;
    // A box is known by its attributes as written: 100 by 40 with only the fill "#fff" adds
    // "100;40;#fff;;;;;". The separators keep neighbouring values apart, and an attribute that
    // changes the drawing must be in this list, or different boxes would share one artwork.
    if (element.tag == "box") {
        for (const char* name : {"width", "height", "fill", "fillTo", "stroke", "strokeWidth", "radius"})
            key += element.text(name).toUtf8() + ';';
    }
    if (auto known = _artworks.value(key))
        return known;
    // Stored under the key at once, so the next equal element returns above without decoding or
    // drawing again.
    return _artworks[key] = element.tag == "art" ? Artwork::decode(element.data)
                                                 : Artwork::box({element.number("width"), element.number("height")},
                                                                {.fill = colorOf(element, "fill", Qt::transparent),
                                                                 .fillTo = colorOf(element, "fillTo"),
                                                                 .stroke = colorOf(element, "stroke"),
                                                                 .strokeWidth = element.number("strokeWidth", 1),
                                                                 .radius = element.number("radius")});
}

}
