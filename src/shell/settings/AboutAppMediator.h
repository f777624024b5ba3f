#pragma once

#include "shell/ViewUtils.h"
#include "shell/settings/SubviewMediator.h"

namespace oru::shell {

/// Shows the version and checks for a newer one. Twelve quick taps on the version open the debug console.
class AboutAppMediator final : public SubviewMediator {
public:
    static constexpr auto MEDIATOR_NAME = "AboutAppMediator";

    AboutAppMediator() : SubviewMediator(MEDIATOR_NAME, ViewUtils::createView("aboutPage")) {}

private:
    void onRegister() override;
    void versionLabelClicked();

    int _taps = 0;
    std::optional<Millis> _lastTap;
};

}
