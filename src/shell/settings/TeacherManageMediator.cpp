/*
 * Shows the teachers as rows whose type depends on the mode, and lets that type decide what a tap
 * does. A mode change or a REFESH_VIEW notification leads to refreshView(), which reloads the
 * teachers and rebuilds the rows. Deleting runs through a chain of dialogs: chooseHeir() asks who
 * takes over, confirmDeletion() asks again, and deleteTeacher() sends the command. Each step
 * passes teacher and heir on by capture, so no half-made choice is kept in the members.
 */
#include "shell/settings/TeacherManageMediator.h"

#include "core/notifications/AlertNfts.h"
#include "core/notifications/InternalNfts.h"
#include "core/notifications/SelectControlNfts.h"
#include "core/notifications/SettingNfts.h"
#include "core/proxy/LocalDbProxy.h"
#include "core/vo/Validation.h"
#include "runtime/log/Logger.h"
#include "shell/AppTips.h"
#include "shell/ViewUtils.h"
#include "shell/settings/TeacherAddFormMediator.h"
#include "shell/settings/TeacherInfoMediator.h"
#include "shell/settings/TeacherListItemSkin.h"

namespace oru::shell {

using namespace core;

namespace {
constexpr Logger logger("TeacherManageMediator");
}

TeacherManageMediator::TeacherManageMediator()
    : SubviewMediator(MEDIATOR_NAME, ViewUtils::createView("userManagementView"))
{
    // Set here and not in onRegister(), so that the page can be refreshed as soon as it exists.
    listen(REFESH_VIEW, {this, &TeacherManageMediator::refreshView});

    // The area in the view only marks the place. The list takes its size, position and child
    // index, which must all be read before the area is removed.
    const auto area = _view->child("list_container");
    _list = std::make_shared<TeacherList>(QSizeF(area->width(), area->height()));
    _list->setPos(area->pos());
    _view->addChildAt(_list, _view->childIndex(*area));
    area->removeFromParent();
    _indicator.emplace(_list->itemlist(), *_view);
}

void TeacherManageMediator::onRegister()
{
    SubviewMediator::onRegister();
    onButton("edit_btn", {this, [this] { setMode(MODE_DELETE); }});
    onButton("cancel_btn", {this, [this] { setMode(MODE_NORMAL); }});
    _list->itemlist().itemSelected.add({this, &TeacherManageMediator::onRowTap});
}

void TeacherManageMediator::setMode(Mode mode)
{
    _mode = mode;
    refreshView();
}

void TeacherManageMediator::refreshView()
{
    // The mode outlives a refresh, so after a deletion the page is still in delete mode.
    const bool isNormal = _mode == MODE_NORMAL;
    _view->child("edit_btn")->setVisible(isNormal);
    _view->child("cancel_btn")->setVisible(!isNormal);
    // Without the database proxy there is nothing to read, so just the buttons are set.
    if (!facade().hasProxy(LocalDbProxy::NAME))
        return;

    // Kept in a member because chooseHeir() picks from the same teachers that the rows show.
    _teachers = store().findAllUsers();
    std::vector<touch::ListItem> rows;
    for (const UserPtr& teacher : _teachers)
        rows.push_back(
            {ViewUtils::teacherLabel(*teacher), TeacherRow{isNormal ? TeacherRow::Data : TeacherRow::Delete, teacher}});
    // Two teachers give three rows in normal mode, Data, Data and Add, but two Delete rows in
    // delete mode.
    if (isNormal)
        rows.push_back({"添加老师（课程顾问）...", TeacherRow{TeacherRow::Add}});
    _list->setData(std::move(rows));
}

void TeacherManageMediator::onRowTap()
{
    const touch::Item item = _list->itemlist().selectedItem();
    if (!item)
        return;
    const auto row = item->dataAs<TeacherRow>();
    switch (row.itemtype) {
    case TeacherRow::Add:
        return push<TeacherAddFormMediator>(SettingNfts::TYPE_SETTING);
    case TeacherRow::Delete:
        return chooseHeir(row.teacher);
    // The details open only from the callback of the security code dialog, and with the teacher it
    // hands over, not the one from the row.
    case TeacherRow::Data:
        return send(AlertNfts::SHOW_ALERT,
                    {.type = AlertNfts::TYPE_SECURITY_CODE,
                     .vo = row.teacher,
                     .onComplete = {this, [this](const UserPtr& stored) { push<TeacherInfoMediator>(stored); }}});
    }
}

void TeacherManageMediator::chooseHeir(const UserPtr& teacher)
{
    std::vector<UserPtr> heirs = _teachers;
    // Compared by id, as the same teacher may be held in different objects. If nobody remains,
    // there is no one to take over and the deletion ends with an alert.
    std::erase_if(heirs, [&](const UserPtr& other) { return other->id == teacher->id; });
    if (heirs.empty())
        return send(AlertNfts::SHOW_ALERT, {.content = AppTips::ALERT_DELETE_LAST_TEACHER_ONLY});

    ListItems rows;
    for (const UserPtr& heir : heirs)
        rows.push_back({ViewUtils::teacherLabel(*heir), heir->id});
    // The rows follow the order of heirs, so the row number is an index into it. With ids 1, 2 and
    // 3, deleting 2 leaves 1 and 3, and row 1 means id 3. The captures are copies because the
    // choice comes after this method has returned.
    const auto onSelect = [this, teacher, heirs](const ListItem&, int row) { confirmDeletion(teacher, heirs[row]); };
    send(SelectControlNfts::SHOW_SELECT,
         {.data = rows, .onSelect = {this, onSelect}, .title = AppTips::TITLE_DATA_TRANSFORM});
}

void TeacherManageMediator::confirmDeletion(const UserPtr& teacher, const UserPtr& heir)
{
    send(AlertNfts::SHOW_ALERT, {.type = AlertNfts::TYPE_OK_CANCEL,
                                 .content = teacher->name + AppTips::ALERT_DELETE_TEACHER_CONFIRM + heir->name,
                                 .onClose = {this, [this, teacher, heir] { deleteTeacher(teacher, heir); }},
                                 .boxSkin = "deleteTeacherlMesaageBox"});
}

void TeacherManageMediator::deleteTeacher(const UserPtr& teacher, const UserPtr& heir)
{
    const auto onError = [this](const ValidationErrors& errors) {
        logger.info("error on delete teacher");
        showErrors(errors);
    };
    send(AlertNfts::DROP_VIEW);
    // The command refreshes the list.
    send(InternalNfts::TEACHER_DELETE, {.vo = teacher, .to = heir, .onError = {this, onError}});
}

}
