/*
 * Gives settings pages their text inputs and switches these together with the page. Inputs made
 * through addInput are kept in _inputs, which is how enable and onRemove reach them.
 */
#include "shell/settings/PageMediator.h"

#include "core/constant/FieldConstants.h"
#include "core/notifications/AlertNfts.h"

namespace oru::shell {

void PageMediator::enable(bool enabled)
{
    _view->setInputEnabled(enabled);
    setInputsEditable(enabled);
}

void PageMediator::onRemove()
{
    setInputsEditable(false);
    ViewMediator::onRemove();
}

PageMediator::Input PageMediator::addInput(Container& parent, const QString& name, const InputOptions& options)
{
    // A copy of the shared pointer and not a reference into the vector, which a later input could
    // invalidate by making it grow.
    Input input = _inputs.emplace_back(ViewUtils::getNativeTextById(parent, name));
    input->setMaxChars(options.maxChars);
    if (!options.prompt.isEmpty())
        input->setPrompt(options.prompt);
    input->setSoftKeyboardType(options.keyboard);
    return input;
}

PageMediator::Input PageMediator::addCodeInput(const QString& name, const QString& prompt)
{
    Input input = addInput(name, {core::FieldConstants::PASSWORD_MAX_LEN, prompt});
    input->setDisplayAsPassword(true);
    return input;
}

void PageMediator::setInputsEditable(bool editable)
{
    for (const Input& input : _inputs)
        input->setEditable(editable);
}

void PageMediator::showErrors(const core::ValidationErrors& errors)
{
    // The messages share one alert, so several failed fields do not raise several alerts.
    send(core::AlertNfts::SHOW_ALERT, {.content = ViewUtils::voErrorsToString(errors)});
}

}
