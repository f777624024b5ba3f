#pragma once

#include "support/TestApp.h"

#include <QImage>

namespace oru::bench {

/// Times frames as a window makes them: the work of one step of time or input, then a repaint of the whole stage at
/// device resolution. A step that changed nothing visible costs no paint, as in the window.
class FrameMeter final : public Object {
public:
    explicit FrameMeter(test::TestApp& app);
    ~FrameMeter() override;

    /// The milliseconds of every frame since the last call.
    std::vector<double> take() { return std::exchange(_frames, {}); }
    /// The median of the floors timed among the frames so far, so that a busy machine weighs on both alike.
    double floor() const;

    /// One opaque full-screen copy and one 40% dim of the whole screen: what every frame costs at the least.
    static double floorMilliseconds(QSize size);
    static void paintFloor(QImage& screen, const QImage& background);
    /// The share of frames at or below which the given share lies, such as 0.95.
    static double percentile(std::vector<double> frames, double share);

private:
    void onWork(std::chrono::steady_clock::time_point began);

    test::TestApp& _app;
    QImage _screen;
    bool _changed = true;
    std::vector<double> _frames;
    QImage _background;
    std::vector<double> _floors;
    int _painted = 0;
};

}
