#pragma once

#include "core/vo/UserVo.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/list/SkinnedRow.h"
#include "shell/list/SymbolRowSkin.h"

namespace oru::shell {

/// What a row of the teacher list stands for, and so what a tap on it does.
struct TeacherRow {
    enum Type { Data, Delete, Add };

    Type itemtype;
    /// Null in the add row.
    core::UserPtr teacher;
};

/// Draws a row of the teacher list.
class TeacherListItemSkin final : public SymbolRowSkin {
public:
    TeacherListItemSkin() : SymbolRowSkin("itemskin") {}

    void updateDisplay(int width, int height) override;

private:
    const std::shared_ptr<TextField> _label = _symbol->child<TextField>("labelText");
    const TextFormat _format = _label->defaultTextFormat();
};

using TeacherListItemRenderer = SkinnedRow<TeacherListItemSkin>;

}
