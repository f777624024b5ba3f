#include "shell/settings/TeacherList.h"

#include "shell/list/ScrollSkin.h"
#include "shell/settings/TeacherListItemSkin.h"

namespace oru::shell {

TeacherList::TeacherList(QSizeF size) : _list(touch::ScrollList::initWithScrollRect({{}, size}))
{
    setName("teacherList");
    // Below the last row too, a tap must not reach what lies beneath.
    graphics().fillRect({{}, size}, Qt::transparent);
    _list->setPadding({});
    _list->setSeperatorLength(0);
    _list->setSkin(std::make_shared<ScrollSkin>());
    _list->setItemRenderer(touch::qualifiedName<TeacherListItemRenderer>());
    _list->draw();
    addChild(_list);
}

}
