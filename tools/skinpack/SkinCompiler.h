#pragma once

#include "runtime/skins/SkinElement.h"
#include "skinpack/Source.h"
#include "skinpack/Values.h"

#include <QSet>

namespace oru::skinpack {

/// Expands the XML files of a folder into the tree that a .pak file holds. Mistakes throw a SkinError.
class SkinCompiler {
public:
    /// Files that are not found beside the XML that names them are looked for in `builtFiles`.
    explicit SkinCompiler(QString builtFiles = {}) : _builtFiles(std::move(builtFiles)) {}

    SkinElement compile(const QString& folder);

private:
    using Attributes = QMap<QString, QString>;

    void declare(const QString& file);
    void declareOne(const Source& source);
    void expand(const Source& source, const Values& values, SkinElement& parent, const Attributes& placement = {});
    void expandUse(const Source& use, Attributes attributes, const Values& values, SkinElement& parent);
    void expandEach(const Source& each, const Attributes& lists, Values values, SkinElement& parent);
    void expandElement(const Source& source, const Attributes& attributes, const Values& values, SkinElement& parent);
    QByteArray readBeside(const Source& source, const QString& name) const;

    QString _builtFiles;
    QSet<QString> _filesRead;
    Values _constants;
    QHash<QString, Source> _templates;
    std::vector<Source> _definitions;
    QSet<QString> _symbols;
    std::vector<std::pair<QString, Source>> _instances;
    int _depth = 0;
};

}
