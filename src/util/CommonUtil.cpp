/*
 * Takes display trees apart and keeps the timers of delayed work alive. Named tasks live in a map,
 * where a name has at most one timer; calls made through callLater live in a list that is swept of
 * finished timers at the next call. unLoad works depth first and ends by clearing the node's
 * listeners in EventUtil's shared registry.
 */
#include "util/CommonUtil.h"

#include "runtime/display/Clip.h"
#include "runtime/display/PictureLoader.h"
#include "util/EventUtil.h"
#include "util/IDestroyable.h"

namespace oru::inline util {
namespace {

std::map<QString, Timer>& namedTasks()
{
    // Never deleted, so no timer is destroyed during static destruction at exit.
    static auto& tasks = *new std::map<QString, Timer>;
    return tasks;
}

std::vector<std::shared_ptr<Timer>>& laterTasks()
{
    static auto& timers = *new std::vector<std::shared_ptr<Timer>>;
    return timers;
}

}

// The copy of the pointer keeps the node alive while it leaves its parent.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CommonUtil::unLoad(std::shared_ptr<Node> target, bool removeSelf)
{
    if (!target)
        return;
    if (auto* clip = dynamic_cast<Clip*>(target.get()))
        clip->gotoAndStop(1);
    if (auto* loader = dynamic_cast<PictureLoader*>(target.get()))
        loader->unload();
    if (auto* destroyable = dynamic_cast<IDestroyable*>(target.get()))
        destroyable->destroy();
    if (auto* bitmap = dynamic_cast<Bitmap*>(target.get()))
        bitmap->setArtwork(nullptr);
    if (auto* container = dynamic_cast<Container*>(target.get())) {
        // A copy, because removeChild changes the container's own list during the walk. It also
        // keeps the children alive until they are unloaded.
        const auto children = container->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            container->removeChild(**child);
            unLoad(*child, false);
        }
    }
    if (removeSelf)
        target->removeFromParent();
    EventUtil::removeEventListener(target);
}

void CommonUtil::addTimerTask(const QString& name, Millis delay, const Callback<>& task)
{
    const auto run = [name, task] {
        // Erased before the task runs, so that the task can book the same name again without
        // losing the new booking.
        namedTasks().erase(name);
        task();
    };
    namedTasks()[name].start(delay, {unowned, run});
}

void CommonUtil::killTimerTask(const QString& name)
{
    if (name.isEmpty())
        namedTasks().clear();
    else
        namedTasks().erase(name);
}

std::shared_ptr<Timer> CommonUtil::callLater(Millis delay, const Callback<>& handler)
{
    std::erase_if(laterTasks(), [](const auto& timer) { return !timer->isRunning(); });
    const auto& timer = laterTasks().emplace_back(std::make_shared<Timer>());
    timer->start(delay, handler);
    return timer;
}

void CommonUtil::killAllLaterTask()
{
    // Stopped one by one, because a caller may still hold a timer that the list lets go.
    for (const auto& timer : std::exchange(laterTasks(), {}))
        timer->stop();
}

}
