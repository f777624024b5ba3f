#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "touch/swivo/ScrollList.h"

namespace oru::shell {

/// Shows a skin's "bar" and "block" while a list moves, with the block at the list's position.
class ScrollIndicator final : public Object {
public:
    ScrollIndicator(touch::ScrollList& list, const Container& skin);

private:
    void onRolling(const touch::ScrollListEvent& event);
    void onRollEnd() { setVisible(false); }
    void setVisible(bool visible);

    const std::shared_ptr<Node> _track;
    const std::shared_ptr<Node> _thumb;
};

}
