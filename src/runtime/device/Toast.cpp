/*
 * Builds a rounded pill of text as a node on the stage, first removing an earlier one found by its
 * name, and starts a timer that takes it off again.
 */
#include "runtime/device/Toast.h"

#include "runtime/text/TextField.h"

namespace oru::inline runtime {

void Toast::show(Stage& stage, const QString& text, Millis duration)
{
    constexpr QMarginsF PADDING{24, 12, 24, 12};
    if (const auto earlier = stage.findChild<Toast>("toast"))
        earlier->removeFromParent();

    const auto label = std::make_shared<TextField>();
    label->setName("text");
    label->setDefaultTextFormat({.size = 20, .color = Qt::white});
    label->setAutoSize(TextField::AutoSize::Left);
    label->setText(text);

    const auto toast = std::make_shared<Toast>();
    const QRectF pill = label->localBounds() + PADDING;
    toast->setName("toast");
    toast->setInputEnabled(false);
    toast->graphics().fillRect(pill, rgb(0x000000, 0.8), pill.height() / 2);
    toast->addChild(label);
    toast->setScale(std::max(stage.size().height() / 768.0, 1.0));
    // The pill's centre is scaled along with the toast: on a stage 1024 wide, with a centre at 100
    // and a scale of 1.5, x is 512 - 150 = 362.
    toast->setPos({stage.size().width() / 2.0 - pill.center().x() * toast->scaleX(), stage.size().height() * 0.8});
    toast->_stay.start(duration, {toast.get(), &Node::removeFromParent});
    stage.addChild(toast);
}

}
