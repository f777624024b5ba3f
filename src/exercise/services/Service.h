#pragma once

#include "runtime/display/Node.h"

#include <QJsonValue>

namespace oru::exercise {

class ServiceProviderProxy;

/// An application that a host of learning games runs.
class IApplication {
public:
    virtual ~IApplication() = default;
    virtual std::shared_ptr<ServiceProviderProxy> serviceProvider() const = 0;
    virtual void setServiceProvider(std::shared_ptr<ServiceProviderProxy> provider) = 0;
    virtual QJsonValue mockData() const = 0;
    virtual QString appName() const = 0;
};

/// The base of the local services that stand in for such a host.
class Service : public EventDispatcher {
public:
    using Reply = Callback<const QJsonValue&>;

    /// The view of the application that asked for services last, or null.
    static Node* getLauncher() { return _launcher.get(); }
    static void setCrtApp(Node* launcher) { _launcher = launcher; }

    void registerService(const Node& application, const QJsonValue& data = {}) { _data[&application] = data; }
    void unregisterService(const Node& application) { _data.remove(&application); }
    /// What is registered for the launcher.
    QJsonValue getData() const { return _data.value(getLauncher()); }

protected:
    static const IApplication* application() { return dynamic_cast<const IApplication*>(getLauncher()); }

private:
    static inline Weak<Node> _launcher;
    QHash<const Node*, QJsonValue> _data;
};

using IAppService = Service;

}
