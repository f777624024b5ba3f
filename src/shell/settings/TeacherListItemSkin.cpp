/*
 * Draws a teacher row according to its type, which sets the text format and picks one of three
 * icons.
 */
#include "shell/settings/TeacherListItemSkin.h"

namespace oru::shell {

namespace {
constexpr QRgb ADD_ROW_COLOR = 0x6699CC;
}

void TeacherListItemSkin::updateDisplay(int width, int height)
{
    Skin::updateDisplay(width, height);
    const touch::Item& item = targetAs<TeacherListItemRenderer>().data();
    if (!item)
        return;
    const TeacherRow::Type type = item->dataAs<TeacherRow>().itemtype;
    // Starts from the format read at construction, so the colour and weight of the add row do not
    // stay when the skin draws another row.
    TextFormat format = _format;
    if (type == TeacherRow::Add) {
        format.color = rgb(ADD_ROW_COLOR);
        // Bold makes it large text, for which its light blue stands out enough from the paper.
        format.bold = true;
    }
    _label->setDefaultTextFormat(format);
    ViewUtils::setTextFieldLabel(*_label, item->label);
    _symbol->child("delete_ico")->setVisible(type == TeacherRow::Delete);
    _symbol->child("open_ico")->setVisible(type == TeacherRow::Data);
    _symbol->child("add_ico")->setVisible(type == TeacherRow::Add);
}

}
