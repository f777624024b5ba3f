#pragma once

namespace oru::shell {

/// A page's mediator that the slide-up panel can switch off while the page moves or is covered.
class EnablenessInterface {
public:
    virtual ~EnablenessInterface() = default;
    virtual void enable(bool enabled) = 0;
};

}
