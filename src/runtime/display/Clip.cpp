/*
 * Moves a clip between frames and applies its timeline to the children. Jumps and clock ticks both
 * go through go(), which settles whether the clip plays on, updates the children and runs the
 * frame's action last. setPlaying() ties the clock listener to the playing flag and the stage, so
 * a clip off the stage keeps its flag but gets no ticks.
 */
#include "runtime/display/Clip.h"

#include "runtime/base/Error.h"
#include "runtime/clock/Clock.h"

namespace oru::inline runtime {

std::shared_ptr<const Timeline> Clip::still()
{
    static const auto oneFrame = std::make_shared<const Timeline>();
    return oneFrame;
}

void Clip::setTimeline(std::shared_ptr<const Timeline> timeline)
{
    _timeline = std::move(timeline);
    _trackedChildren.clear();
    // Tracks name children by index, so the children must be added beforehand; at() throws for a
    // missing one. Later reordering does no harm, as the nodes themselves are remembered.
    for (const Timeline::Track& track : _timeline->tracks)
        _trackedChildren.emplace_back(children().at(track.childIndex).get());
    _frame = 1;
    showFrame();
}

QString Clip::currentLabel() const
{
    // With labels at frames 1 and 10, frame 9 finds 10 as the next label and steps back to 1.
    const auto next = _timeline->labels.upper_bound(_frame);
    return next == _timeline->labels.begin() ? QString() : std::prev(next)->second;
}

int Clip::frameOf(const QString& label) const
{
    for (const auto& [frame, text] : _timeline->labels) {
        if (text == label)
            return frame;
    }
    throw Error(QString("the clip \"%1\" has no frame \"%2\"").arg(name(), label));
}

void Clip::setPlaying(bool playing)
{
    _playing = playing;
    if (totalFrames() == 1)
        return;
    if (playing && stage())
        Clock::instance().addFrameListener({this, &Clip::nextFrame});
    else
        Clock::instance().removeFrameListener({this, &Clip::nextFrame});
}

void Clip::go(int frame, bool playing)
{
    frame = std::clamp(frame, 1, totalFrames());
    // This comes before the early return, so a jump to the current frame can still start or stop
    // the clip.
    setPlaying(playing && !_timeline->stops.contains(frame));
    if (std::exchange(_frame, frame) == frame)
        return;
    showFrame();
    if (const auto found = _actions.find(frame); found != _actions.end()) {
        // The copy stays valid if the action replaces or clears itself through setFrameAction().
        const Callback<> action = found->second;
        action();
    }
}

void Clip::nextFrame()
{
    // With 5 frames, 4 leads to 5, and 5 leads to 0 + 1 = 1.
    go(_frame % totalFrames() + 1, true);
}

void Clip::showFrame()
{
    for (size_t i = 0; i < _trackedChildren.size(); ++i) {
        Node* child = _trackedChildren[i].get();
        // A child that has been destroyed or moved to another parent is no longer the timeline's
        // to change.
        if (!child || child->parent() != this)
            continue;
        const Timeline::Track& track = _timeline->tracks[i];
        const bool isThere = track.frames.empty() || track.frames.contains(_frame);
        if (std::exchange(child->_onCurrentFrame, isThere) != isThere)
            child->placementChanged(true);
        for (const Timeline::Animation& animation : track.animations)
            (child->*animation.set)(animation.valueAt(_frame));
    }
}

}
