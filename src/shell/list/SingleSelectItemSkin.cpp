/*
 * Redraws a pick-list row from its renderer's current selection and data on each updateDisplay.
 */
#include "shell/list/SingleSelectItemSkin.h"

#include "runtime/text/TextField.h"

namespace oru::shell {

void SingleSelectItemSkin::updateDisplay(int width, int height)
{
    Skin::updateDisplay(width, height);
    const auto& row = targetAs<SingleSelectItemRenderer>();
    _symbol->child("ico")->setVisible(row.selected());
    // A row without data, or whose data lacks the label field, shows an empty label.
    ViewUtils::setTextFieldLabel(*_symbol->child<TextField>("label"),
                                 row.data() ? row.data()->field(row.labelField()).value_or("") : "");
}

}
