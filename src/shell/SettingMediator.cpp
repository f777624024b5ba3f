/*
 * Opens, fills and closes the sliding settings panel in answer to four notices. show builds a
 * fresh panel around a ViewNavigator and slides it in; push and pop change the page on top, and
 * exit ends in removePanel, at once or after a slide. A map from page view to mediator name links
 * the two: through it a page is switched on or off while the navigator moves, and its mediator is
 * removed once the page has gone. _panel doubles as the open flag, so push, pop and exit do
 * nothing while it is null.
 */
#include "shell/SettingMediator.h"

#include "runtime/log/Logger.h"
#include "runtime/text/NativeTextInput.h"
#include "runtime/tween/Tweener.h"
#include "shell/EnablenessInterface.h"
#include "shell/ViewUtils.h"
#include "touch/navora/ViewNavigatorStateEvent.h"

namespace oru::shell {

using namespace core;

namespace {
constexpr Logger logger("SettingMediator");
constexpr Millis ANIMATION_TIME = 500ms;
/// The share of its height by which the panel stands above the middle.
constexpr double LIFT = 0.1;
}

SettingMediator::SettingMediator(std::shared_ptr<Container> layer) : ViewMediator(MEDIATOR_NAME, std::move(layer))
{
    listen(SHOW_SETTING, {this, &SettingMediator::show});
    listen(PUSH_VIEW, {this, &SettingMediator::push});
    listen(POP_VIEW, {this, &SettingMediator::pop});
    listen(EXIT_SETTING, {this, &SettingMediator::exit});
}

void SettingMediator::show(const SettingPage& page)
{
    // An opening replaces a panel that is still there, but must not lose its own mediator with it.
    std::erase_if(_mediatorNames, [&](const auto& entry) { return entry.second == page.mediatorName; });
    exit(false);

    buildPanel();
    ViewUtils::dim(*_view, device().screenBounds());
    _navigator->setFirstView(page.view);
    _mediatorNames[page.view.get()] = page.mediatorName;

    const QPointF centred = device().centerDisplayObjectPoint(*_panel);
    // The panel starts just below the screen and rises to a tenth of its height above the centred
    // position: centred at 200 with a height of 600, it stops at 200 - 60 = 140.
    _panel->setPos({centred.x(), hiddenY()});
    Tweener::add(*_panel, {.y = centred.y() - LIFT * _panel->height(), .duration = ANIMATION_TIME});
    _view->addChild(_panel);
}

void SettingMediator::buildPanel()
{
    using StateEvent = touch::ViewNavigatorStateEvent;
    const auto background = ViewUtils::createView("settingMenuBg");
    _navigator = std::make_shared<touch::ViewNavigator>();
    _navigator->setSize(background->width(), background->height());
    // A page is switched off as it starts to leave and on only when it has arrived, so that it
    // takes no input during a slide.
    _navigator->addEventListener(StateEvent::VIEW_HIDE_START, {this, [this](const StateEvent& event) {
                                                                   enablePage(*event.affectedViewView, false);
                                                               }});
    _navigator->addEventListener(StateEvent::VIEW_SHOW_DONE, {this, [this](const StateEvent& event) {
                                                                  enablePage(*event.affectedViewView, true);
                                                              }});

    _panel = std::make_shared<Container>();
    _panel->setName("settingPanel");
    _panel->addChild(background);
    _panel->addChild(_navigator);
    ViewUtils::scale(*_panel, device().scale());
}

void SettingMediator::push(const SettingPage& page)
{
    if (!_panel)
        return;
    // The name goes in before enablePage, which looks it up and would otherwise leave the incoming
    // page switched on.
    _mediatorNames[page.view.get()] = page.mediatorName;
    enablePage(*page.view, false);
    _navigator->pushView(page.view);
}

void SettingMediator::pop()
{
    if (const auto view = _panel ? _navigator->currentView() : nullptr) {
        // The mediator must outlast its page's way out, so it is dropped when the view leaves the
        // stage and not here.
        view->addEventListener(Event::REMOVED_FROM_STAGE, {this, &SettingMediator::dropPage});
        _navigator->popView();
    }
}

void SettingMediator::dropPage(const Event& event)
{
    auto* view = static_cast<Node*>(event.currentTarget());
    view->removeEventListener(Event::REMOVED_FROM_STAGE, {this, &SettingMediator::dropPage});
    // extract takes the entry out as it finds it, so removePanel cannot remove the same mediator
    // again.
    if (const auto entry = _mediatorNames.extract(view)) {
        facade().removeMediator(entry.mapped());
        logger.debug("view[{0}] drop", entry.mapped());
    }
}

void SettingMediator::exit(bool animated)
{
    if (!_panel)
        return;
    // A second tap on the button that closed the panel would save or step back twice.
    _panel->setInputEnabled(false);
    if (auto* input = NativeTextInput::focused())
        input->releaseFocus();
    if (!animated)
        return removePanel();
    Tweener::add(*_panel, {.y = hiddenY(),
                           .duration = ANIMATION_TIME,
                           .easing = QEasingCurve::InCubic,
                           .onComplete = {this, &SettingMediator::removePanel}});
}

void SettingMediator::removePanel()
{
    // Needs an open panel. The local pointer keeps it alive to the end, and removing its tweens
    // stops a running slide-out from calling this again once _panel is null.
    const auto panel = std::exchange(_panel, nullptr);
    Tweener::remove(*panel);
    panel->removeFromParent();
    _navigator = nullptr;
    _view->graphics().clear();
    for (const auto& [view, name] : std::exchange(_mediatorNames, {})) {
        facade().removeMediator(name);
        logger.debug("remove mediator:[{0}]", name);
    }
}

void SettingMediator::enablePage(const Node& view, bool enabled)
{
    const auto entry = _mediatorNames.find(&view);
    if (entry == _mediatorNames.end())
        return;
    if (const auto page = facade().retrieveMediator<EnablenessInterface>(entry->second))
        page->enable(enabled);
}

}
