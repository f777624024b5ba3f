#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Timeline.h"

namespace oru::inline runtime {

/// A container with frames. Its children stay the same objects on every frame. A playing clip moves on by one
/// frame at each tick while it is on the stage, and loops unless a frame stops it.
class Clip : public Container {
public:
    /// Binds the timeline to the children that the clip holds now, and shows frame 1.
    void setTimeline(std::shared_ptr<const Timeline> timeline);

    int totalFrames() const { return _timeline->totalFrames; }
    int currentFrame() const { return _frame; }
    /// The last label at or before the current frame.
    QString currentLabel() const;
    bool isPlaying() const { return _playing; }

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    /// A frame number out of range is clamped; an unknown label throws.
    void gotoAndPlay(int frame) { go(frame, true); }
    void gotoAndStop(int frame) { go(frame, false); }
    void gotoAndPlay(const QString& label) { go(frameOf(label), true); }
    void gotoAndStop(const QString& label) { go(frameOf(label), false); }

    /// Runs the action each time the clip arrives at the frame; an empty action clears it.
    void setFrameAction(int frame, const Callback<>& action) { _actions[frame] = action; }

protected:
    void stageChanged() override { setPlaying(_playing); }

private:
    static std::shared_ptr<const Timeline> still();

    int frameOf(const QString& label) const;
    void setPlaying(bool playing);
    void go(int frame, bool playing);
    void nextFrame();
    void showFrame();

    std::shared_ptr<const Timeline> _timeline = still();
    std::vector<Weak<Node>> _trackedChildren;
    std::map<int, Callback<>> _actions;
    int _frame = 1;
    bool _playing = false;
};

}
