#pragma once

#include "runtime/base/Error.h"
#include "runtime/base/Object.h"

#include <functional>

namespace oru::inline runtime {

/// A class that is known by name: a node or sound of a skin, or a type that the program registered.
class Symbol : public std::enable_shared_from_this<Symbol> {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    Symbol(QString name, Factory factory) : _name(std::move(name)), _factory(std::move(factory)) {}

    const QString& name() const { return _name; }

    /// A new instance; throws when it is not of the kind asked for.
    template <class T = Object>
    std::shared_ptr<T> create() const
    {
        auto instance = std::dynamic_pointer_cast<T>(instantiate());
        if (!instance)
            throw Error("the symbol \"" + _name + "\" is not of the kind expected");
        return instance;
    }

private:
    std::shared_ptr<Object> instantiate() const;

    QString _name;
    Factory _factory;
};

/// The instance of a symbol that stands for bytes built into the program.
struct ByteBlock : Object {
    explicit ByteBlock(QByteArray bytes) : bytes(std::move(bytes)) {}

    QByteArray bytes;
};

}
