#pragma once

#include "core/notifications/SettingNfts.h"
#include "core/vo/Validation.h"
#include "runtime/mvc/Facade.h"
#include "shell/EnablenessInterface.h"
#include "shell/ViewMediator.h"
#include "shell/ViewUtils.h"
#include "touch/viewcomponents/NativeText.h"

namespace oru::shell {

/// The base of the settings pages: the panel can switch a page off, and a page that goes closes its text inputs.
class PageMediator : public ViewMediator, public EnablenessInterface {
public:
    using ViewMediator::ViewMediator;

    void enable(bool enabled) override;
    /// The page as the slide-up panel takes it.
    core::SettingPage page() const { return {_view, name()}; }

    /// Registers a page's mediator in place of any other of its name.
    template <class Page, class... Args>
    static core::SettingPage open(Facade& facade, Args&&... args)
    {
        const auto mediator = std::make_shared<Page>(std::forward<Args>(args)...);
        ViewUtils::removeMediatorIfExist(facade, mediator->name());
        facade.registerMediator(mediator);
        return mediator->page();
    }

protected:
    using Input = std::shared_ptr<touch::NativeText>;
    struct InputOptions {
        int maxChars;
        QString prompt;
        SoftKeyboardType keyboard = SoftKeyboardType::Default;
    };

    void onRemove() override;

    /// Replaces a text field of the view, or of a part of it, by a text control. Without a prompt of its own it keeps
    /// the field's text as its prompt.
    Input addInput(Container& parent, const QString& name, const InputOptions& options);
    Input addInput(const QString& name, const InputOptions& options) { return addInput(*_view, name, options); }
    /// The same for a security code, which is masked.
    Input addCodeInput(const QString& name, const QString& prompt);
    void setInputsEditable(bool editable);
    void showErrors(const core::ValidationErrors& errors);
    void goBack() { send(core::SettingNfts::POP_VIEW); }

    template <class Page, class... Args>
    void push(Args&&... args)
    {
        send(core::SettingNfts::PUSH_VIEW, open<Page>(facade(), std::forward<Args>(args)...));
    }

private:
    std::vector<Input> _inputs;
};

}
