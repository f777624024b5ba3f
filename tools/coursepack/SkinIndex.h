#pragma once

#include <QMap>
#include <QSet>

namespace oru::coursepack {

enum class Kind { Choice, WordMatching, PictureMatching, Sentence, Letters };

/// The type of exercise that a module belongs to.
struct Module {
    Kind kind = Kind::Choice;
    QString showForm;
};

/// What the built skins can show: their modules and their letter tiles.
class SkinIndex {
public:
    explicit SkinIndex(const QString& skinFolder);

    /// Throws an Error when no skin has such a page.
    Module module(const QString& name) const;
    bool hasTile(QChar letter) const;

private:
    QMap<QString, Module> _modules;
    QSet<QString> _letterSymbols;
};

}
