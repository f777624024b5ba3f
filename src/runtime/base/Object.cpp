#include "runtime/base/Object.h"

namespace oru::inline runtime {

std::weak_ptr<void> Object::life()
{
    if (!_life)
        _life = std::make_shared<char>();
    return _life;
}

// True between the release of the last shared_ptr and the end of the destructors.
bool Object::isDying() const
{
    const auto self = weak_from_this();
    const std::weak_ptr<const Object> never;
    return self.expired() && (self.owner_before(never) || never.owner_before(self));
}

}
