/*
 * Runs a symbol's factory and, if a Node comes out, records in it the symbol that made it.
 */
#include "runtime/skins/Symbol.h"

#include "runtime/display/Node.h"

namespace oru::inline runtime {

std::shared_ptr<Object> Symbol::instantiate() const
{
    auto instance = _factory();
    if (auto* node = dynamic_cast<Node*>(instance.get()))
        node->_symbol = shared_from_this();
    return instance;
}

}
