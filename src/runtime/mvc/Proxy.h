#pragma once

#include "runtime/mvc/Notifier.h"

namespace oru::inline runtime {

/// Data or a service, registered under a name.
class Proxy : public Notifier {
public:
    explicit Proxy(QString name) : _name(std::move(name)) {}

    const QString& name() const { return _name; }

protected:
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    friend class Facade;

    QString _name;
};

}
