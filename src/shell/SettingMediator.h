#pragma once

#include "core/notifications/SettingNfts.h"
#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "shell/ViewMediator.h"
#include "touch/navora/ViewNavigator.h"

namespace oru::shell {

/// Runs the panel that rises over the dimmed screen with a stack of pages, and removes the mediators of pages that
/// leave.
class SettingMediator final : public ViewMediator, public core::SettingNfts {
public:
    explicit SettingMediator(std::shared_ptr<Container> layer);

private:
    void show(const core::SettingPage& page);
    void buildPanel();
    void push(const core::SettingPage& page);
    void pop();
    void dropPage(const Event& event);
    void exit(bool animated);
    void removePanel();
    void enablePage(const Node& view, bool enabled);
    double hiddenY() const { return device().screenBounds().height() + 20; }

    /// Both are null while the panel is closed.
    std::shared_ptr<Container> _panel;
    std::shared_ptr<touch::ViewNavigator> _navigator;
    std::map<const Node*, QString> _mediatorNames;
};

}
