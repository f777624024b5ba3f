/*
 * Keeps the named proxies and mediators of one core and routes each notification by its key to the
 * receivers added for it. Mediators add one receiver per interest, while mapped commands share
 * runCommand, which looks up the factory by the same key. Both maps hold views of the names, so
 * the text of a notice must outlive the core.
 */
#include "runtime/mvc/Facade.h"

#include "runtime/mvc/Command.h"
#include "runtime/mvc/Mediator.h"
#include "runtime/mvc/Proxy.h"

#include <QSet>

namespace oru::inline runtime {
namespace {

QSet<QString>& keysInUse()
{
    static auto& keys = *new QSet<QString>;
    return keys;
}

}

Facade::Facade(QString key) : _key(std::move(key))
{
    // The destructor does not run after this throw, so the key stays reserved for the core that
    // has it.
    if (keysInUse().contains(_key))
        throw IllegalStateError("the core \"" + _key + "\" exists already");
    keysInUse().insert(_key);
}

Facade::~Facade()
{
    keysInUse().remove(_key);
}

void Facade::registerProxy(const std::shared_ptr<Proxy>& proxy)
{
    // The old proxy gets its onRemove before the new one is stored and gets its onRegister.
    removeProxy(proxy->name());
    _proxies.insert(proxy->name(), proxy);
    proxy->_facade = this;
    proxy->onRegister();
}

void Facade::removeProxy(const QString& name)
{
    if (const auto proxy = _proxies.take(name))
        proxy->onRemove();
}

void Facade::registerMediator(const std::shared_ptr<Mediator>& mediator)
{
    if (hasMediator(mediator->name()))
        return;
    // onRegister may drop the pointer that the caller lent us.
    const auto alive = mediator; // NOLINT(performance-unnecessary-copy-initialization)
    _mediators.insert(alive->name(), alive);
    alive->_facade = this;
    // Done before onRegister, so the mediator already hears what is sent from there.
    for (const auto& [name, receiver] : alive->_interests)
        _receivers[name].add(receiver);
    alive->onRegister();
}

void Facade::removeMediator(const QString& name)
{
    const auto mediator = _mediators.take(name);
    if (!mediator)
        return;
    for (const auto& [interest, receiver] : mediator->_interests)
        _receivers[interest].remove(receiver);
    mediator->onRemove();
}

void Facade::mapCommand(std::string_view name, const CommandFactory& factory)
{
    _commands[name] = factory;
    _receivers[name].add({this, &Facade::runCommand});
}

void Facade::unmapCommand(std::string_view name)
{
    _commands.erase(name);
    _receivers[name].remove({this, &Facade::runCommand});
}

void Facade::runCommand(const Notification& notification)
{
    const auto command = _commands.at(notification.key())();
    // Must come before execute, as facade() throws without it.
    command->_facade = this;
    command->execute(notification);
}

void Facade::notify(const Notification& notification)
{
    // A lookup with [] would add an empty entry for each name that nobody listens to.
    if (const auto found = _receivers.find(notification.key()); found != _receivers.end())
        found->second.dispatch(notification);
}

}
