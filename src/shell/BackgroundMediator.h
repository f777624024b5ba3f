/*
 * Declares the mediator that keeps both backgrounds and the logo, and that tells other code
 * through IBackground where the report list begins.
 */
#pragma once

#include "core/notifications/BackgroundNfts.h"
#include "runtime/display/Container.h"
#include "runtime/display/Node.h"
#include "shell/ViewMediator.h"

namespace oru::shell {

/// Fills the lowest layer with the normal or the report background, and the logo.
class BackgroundMediator final : public ViewMediator, public core::BackgroundNfts, public core::IBackground {
public:
    explicit BackgroundMediator(std::shared_ptr<Container> layer);

    // Works before any report background was shown, since it builds the pieces itself.
    QPointF reportListStartingPos() override;

private:
    void onRegister() override;
    void onRemove() override;
    void setupBg(Type type);
    void initReportBg();

    std::shared_ptr<Node> _background;
    std::shared_ptr<Node> _logo;
    // Null until initReportBg sets it together with _reportHeader.
    std::shared_ptr<Container> _reportBackground;
    std::shared_ptr<Node> _reportHeader;
};

}
