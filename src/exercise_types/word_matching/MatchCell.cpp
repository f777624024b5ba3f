/*
 * Drives the look of one cell through its clip's frame labels: "over" under the pointer, "down"
 * once clicked, "normal" otherwise. A click is remembered in `_clicked` until `initState`, which
 * the page calls when a line joins the cell or the cells start afresh.
 */
#include "exercise_types/word_matching/MatchCell.h"

#include "exercise/media/TextFit.h"
#include "runtime/events/MouseEvent.h"
#include "util/CommonUtil.h"

namespace oru::exercise_types {

MatchCell::MatchCell(const std::shared_ptr<Clip>& clip, Side side, int itemIndex, QString itemId)
    : Controller(clip), skin(clip), pos(side), index(itemIndex), id(std::move(itemId))
{
    // One target for the whole cell: its look changes between a press and the release.
    skin->setMouseChildren(false);
    skin->setUseHandCursor(true);
    _listeners.addEventListener(skin, MouseEvent::ROLL_OVER, {this, [this] { setState("over"); }});
    // A clicked cell goes back to "down", so the choice stays visible while the pointer travels to
    // the other column.
    _listeners.addEventListener(skin, MouseEvent::ROLL_OUT, {this, [this] { setState(_clicked ? "down" : "normal"); }});
    _listeners.addEventListener(skin, MouseEvent::CLICK, {this, &MatchCell::onClick});
}

void MatchCell::setText(const QString& html)
{
    const auto field = skin->child<TextField>("text");
    field->setMultiline(true);
    field->setHtmlText(html);
    exercise::shrinkToFit(*field);
}

void MatchCell::initState()
{
    _clicked = false;
    setState("normal");
}

void MatchCell::destroy()
{
    _listeners.clear();
    CommonUtil::unLoad(skin);
}

void MatchCell::onClick()
{
    _clicked = true;
    setState("down");
}

}
