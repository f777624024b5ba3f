#pragma once

#include "runtime/mvc/Notifier.h"

#include <vector>

namespace oru::inline runtime {

/// Runs one screen or view, registered under a name.
class Mediator : public Notifier {
public:
    explicit Mediator(QString name) : _name(std::move(name)) {}

    const QString& name() const { return _name; }

protected:
    /// Declares an interest; for the constructor. The handler may take the body and then the notification's type.
    template <class Body>
    void listen(Notice<Body> notice, const std::type_identity_t<Callback<const Body&, const QString&>>& handler)
    {
        const auto receive = [notice, handler](const Notification& notification) {
            handler(notification.body(notice), notification.type());
        };
        _interests.emplace_back(notice.name, Callback<const Notification&>(this, receive));
    }

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    friend class Facade;

    QString _name;
    std::vector<std::pair<std::string_view, Callback<const Notification&>>> _interests;
};

}
