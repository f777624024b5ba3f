#pragma once

#include "core/vo/UserVo.h"
#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/ViewUtils.h"
#include "shell/list/SkinnedRow.h"
#include "touch/swivo/Skin.h"

namespace oru::shell {

/// What a row of the teacher list stands for, and so what a tap on it does.
struct TeacherRow {
    enum Type { Data, Delete, Add };

    Type itemtype;
    /// Null in the add row.
    core::UserPtr teacher;
};

/// Draws a row of the teacher list.
class TeacherListItemSkin final : public touch::Skin {
public:
    void initializeDisplay(int width, int height) override;
    void updateDisplay(int width, int height) override;

private:
    const std::shared_ptr<Container> _symbol = ViewUtils::createView("itemskin");
    const std::shared_ptr<TextField> _label = _symbol->child<TextField>("labelText");
    const TextFormat _format = _label->defaultTextFormat();
};

using TeacherListItemRenderer = SkinnedRow<TeacherListItemSkin>;

}
