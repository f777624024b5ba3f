#pragma once

#include "runtime/base/Error.h"

#include <any>
#include <string_view>

namespace oru::inline runtime {

/// The body of a notification that has none.
struct NoBody {};

/// The name of a notification together with the type of its body; always a constant.
template <class Body = NoBody>
struct Notice {
    std::string_view name;
};

/// One sending of a notice.
class Notification {
public:
    template <class Body>
    Notification(Notice<Body> notice, const std::type_identity_t<Body>& body, QString type = {})
        : _name(notice.name), _body(body), _type(std::move(type))
    {}

    QString name() const { return QString::fromUtf8(_name); }
    std::string_view key() const { return _name; }
    const QString& type() const { return _type; }

    template <class Body>
    bool is(Notice<Body> notice) const
    {
        return notice.name == _name;
    }

    /// The body, read through the notice that was sent (or any other with the same type of body).
    template <class Body>
    const Body& body(Notice<Body>) const
    {
        return std::any_cast<const Body&>(_body);
    }

private:
    std::string_view _name;
    std::any _body;
    QString _type;
};

}
