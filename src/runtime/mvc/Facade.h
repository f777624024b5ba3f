#pragma once

#include "runtime/events/Signal.h"
#include "runtime/mvc/Notification.h"

#include <QHash>

#include <map>

namespace oru::inline runtime {

class Command;
class Mediator;
class Proxy;

/// One core of the notification framework: it owns its proxies and mediators and maps notifications to commands.
/// Delivery is synchronous, to mediators and the command in the order in which they were registered.
class Facade : public Object {
public:
    /// Throws when a core with that key exists.
    explicit Facade(QString key);
    ~Facade() override;

    const QString& key() const { return _key; }

    /// Takes the place of a proxy of the same name.
    void registerProxy(const std::shared_ptr<Proxy>& proxy);
    void removeProxy(const QString& name);
    bool hasProxy(const QString& name) const { return _proxies.contains(name); }

    /// Null when there is none of that name and kind.
    template <class T>
    std::shared_ptr<T> retrieveProxy(const QString& name) const
    {
        return std::dynamic_pointer_cast<T>(_proxies.value(name));
    }

    /// Does nothing when the name is taken.
    void registerMediator(const std::shared_ptr<Mediator>& mediator);
    /// From here on the mediator hears nothing, not even the rest of a notification under way.
    void removeMediator(const QString& name);
    bool hasMediator(const QString& name) const { return _mediators.contains(name); }

    template <class T>
    std::shared_ptr<T> retrieveMediator(const QString& name) const
    {
        return std::dynamic_pointer_cast<T>(_mediators.value(name));
    }

    /// A new command is made for each notification. A notice has at most one.
    template <class CommandType, class Body>
    void registerCommand(Notice<Body> notice)
    {
        mapCommand(notice.name, [] { return std::make_shared<CommandType>(); });
    }

    template <class Body>
    void removeCommand(Notice<Body> notice)
    {
        unmapCommand(notice.name);
    }

    template <class Body>
    bool hasCommand(Notice<Body> notice) const
    {
        return _commands.contains(notice.name);
    }

    /// An error that a receiver throws reaches the sender.
    template <class Body>
    void send(Notice<Body> notice, const std::type_identity_t<Body>& body, const QString& type = {})
    {
        notify({notice, body, type});
    }

    void send(Notice<> notice) { send(notice, {}); }

private:
    using CommandFactory = std::function<std::shared_ptr<Command>()>;

    void mapCommand(std::string_view name, const CommandFactory& factory);
    void unmapCommand(std::string_view name);
    void runCommand(const Notification& notification);
    void notify(const Notification& notification);

    QString _key;
    QHash<QString, std::shared_ptr<Proxy>> _proxies;
    QHash<QString, std::shared_ptr<Mediator>> _mediators;
    std::map<std::string_view, CommandFactory> _commands;
    std::map<std::string_view, Signal<const Notification&>> _receivers;
};

}
