#pragma once

#include "runtime/mvc/Facade.h"

namespace oru::app {

class ORU;

/// The main core: everything but the quiz is registered with it.
class ORUFacade final : public Facade {
public:
    /// Made on the first call.
    static ORUFacade& getInstance();
    /// Takes the core down with all that it owns. The next getInstance makes a new one.
    static void releaseInstance();

    /// Registers the root mediator on a root that is on the stage, and begins to load.
    void startup(ORU& root);
    /// Removes the proxies, which closes the database and abandons the requests.
    void destroy();

private:
    ORUFacade();
};

}
