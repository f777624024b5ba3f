/*
 * Wraps a ScrollList in a container of a given size; the owner hands over rows with setData() and
 * follows taps through itemlist().
 */
#pragma once

#include "runtime/display/Container.h"
#include "touch/swivo/ScrollList.h"

namespace oru::shell {

/// The scroll list of the teacher page.
class TeacherList final : public Container {
public:
    explicit TeacherList(QSizeF size);

    touch::ScrollList& itemlist() const { return *_list; }
    void setData(std::vector<touch::ListItem> rows) { _list->setDataProvider(touch::dataProviderOf(std::move(rows))); }

private:
    const std::shared_ptr<touch::ScrollList> _list;
};

}
