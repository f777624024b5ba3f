/*
 * Checks one skin element at a time against tables of blank-separated words. checkElement finds
 * the rule for the tag, then tests the parent, the symbol, the required attributes and at last the
 * name and value of each attribute. The tables work together: an attribute that a rule allows but
 * no value list mentions takes any text. A word added to PLACEMENT changes both what templates
 * accept from outside and what the rules built on it allow.
 */
#include "skinpack/Grammar.h"

#include "runtime/base/Error.h"

#include <QColor>

namespace oru::skinpack {
namespace {

/// Words separated by blanks.
struct Rule {
    QString parents;
    QString required;
    QString optional;
};

// This and HOLDERS must stand above RULES, which copies them while the program starts, in the
// order of definition.
const QString PLACEMENT = "symbol name x y scale scaleX scaleY rotation alpha visible input cache on";
const QString HOLDERS = "skin clip up over down hit";

const QHash<QString, Rule> RULES = {
    {"clip", {HOLDERS, "", PLACEMENT + " frames states autoplay"}},
    {"button", {HOLDERS, "", PLACEMENT}},
    {"box", {HOLDERS, "width height", PLACEMENT + " fill fillTo stroke strokeWidth radius"}},
    {"art", {HOLDERS, "", PLACEMENT + " file width height"}},
    {"instance", {HOLDERS, "of", PLACEMENT + " width height"}},
    {"text",
     {HOLDERS, "width height", PLACEMENT + " font size color bold italic underline align valign leading multiline"}},
    {"sound", {"skin", "symbol file", ""}},
    {"up", {"button", "", ""}},
    {"over", {"button", "", ""}},
    {"down", {"button", "", ""}},
    {"hit", {"button", "", ""}},
    {"frame", {"clip", "at", "label stop"}},
    {"animate", {"clip button box art instance text", "property keys", "easing"}},
};

const QString NUMBERS = "x y width height scale scaleX scaleY rotation alpha frames strokeWidth radius size leading at";
const QString COLORS = "fill fillTo stroke color";
const QString FLAGS = "visible input cache autoplay bold italic underline multiline stop";
const QHash<QString, QString> CHOICES = {
    {"align", "left center right"},
    {"valign", "top middle"},
    {"property", "x y alpha rotation scale scaleX scaleY"},
    {"easing", "linear in out inOut back bounce"},
};

// Compares whole words, so "scale" is not found in "scaleX scaleY". An empty list splits into one
// empty word and therefore matches an empty word but no other.
bool isAmong(const QString& word, const QString& words)
{
    return words.split(' ').contains(word);
}

bool isWellFormed(const QString& attribute, const QString& value)
{
    bool isNumber = false;
    value.toDouble(&isNumber);
    if (isAmong(attribute, NUMBERS))
        return isNumber;
    if (isAmong(attribute, COLORS))
        return QColor(value).isValid();
    if (isAmong(attribute, FLAGS))
        return isAmong(value, "true false");
    return !CHOICES.contains(attribute) || isAmong(value, CHOICES[attribute]);
}

}

bool isPlacement(const QString& attribute)
{
    return isAmong(attribute, PLACEMENT);
}

void checkElement(const SkinElement& element, const QString& parentTag)
{
    // An unknown tag gets an empty rule, whose list of parents holds no real tag, so the next test
    // refuses it.
    const Rule rule = RULES.value(element.tag);
    if (!isAmong(parentTag, rule.parents))
        throw Error(QString("<%1> cannot stand in <%2>").arg(element.tag, parentTag));
    if (element.has("symbol") != (parentTag == "skin"))
        throw Error("the elements directly in <skin>, and only those, need a \"symbol\"");
    // Without SkipEmptyParts a rule that requires nothing would ask for an attribute with an empty
    // name.
    for (const QString& name : rule.required.split(' ', Qt::SkipEmptyParts)) {
        if (!element.has(name))
            throw Error(QString("<%1> needs \"%2\"").arg(element.tag, name));
    }
    for (const auto& [name, value] : element.attributes.toStdMap()) {
        if (!isAmong(name, rule.required + ' ' + rule.optional))
            throw Error(QString("<%1> has no attribute \"%2\"").arg(element.tag, name));
        if (!isWellFormed(name, value))
            throw Error(QString("\"%1\" is not a value for \"%2\"").arg(value, name));
    }
}

}
