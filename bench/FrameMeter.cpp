/*
 * Repaints the stage into an off-screen image after each step of work that asked for it, and keeps
 * the time of step and paint together. The stage's paint request sets a flag, and the app's
 * afterWork hook reads and clears it. Every tenth painted frame is followed by a timed floor,
 * outside the frame's own time.
 */
#include "FrameMeter.h"

#include "Figure.h"

#include <QPainter>

namespace oru::bench {
namespace {

// What the window's backing store is on a 24-bit display.
constexpr auto SCREEN_FORMAT = QImage::Format_RGB32;
constexpr double DIM = 0.4;
constexpr int FLOOR_EVERY = 10;

double millisecondsSince(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

}

FrameMeter::FrameMeter(test::TestApp& app)
    : _app(app), _screen(app.stage().size(), SCREEN_FORMAT), _background(app.stage().size(), SCREEN_FORMAT)
{
    _background.fill(QColor("#7fb6e8"));
    app.stage().paintRequested.add({this, [this] { _changed = true; }});
    app.afterWork = [this](std::chrono::steady_clock::time_point began) { onWork(began); };
}

FrameMeter::~FrameMeter()
{
    // The hook holds a pointer to this meter, so it must not outlive it.
    _app.afterWork = nullptr;
}

void FrameMeter::onWork(std::chrono::steady_clock::time_point began)
{
    if (!std::exchange(_changed, false))
        return;
    QPainter painter(&_screen);
    _app.stage().render(painter, _screen.rect());
    painter.end();
    _frames.push_back(millisecondsSince(began));
    if (++_painted % FLOOR_EVERY == 0) {
        const auto floorBegan = std::chrono::steady_clock::now();
        paintFloor(_screen, _background);
        _floors.push_back(millisecondsSince(floorBegan));
    }
}

double FrameMeter::floor() const
{
    // Fewer than ten painted frames leave no floor of their own, so one is measured now.
    if (_floors.empty())
        return floorMilliseconds(_screen.size());
    std::vector<double> floors = _floors;
    // Puts just the median in its place, in a copy, since the recorded floors stay as they are.
    std::ranges::nth_element(floors, floors.begin() + ptrdiff_t(floors.size() / 2));
    return floors[floors.size() / 2];
}

void FrameMeter::paintFloor(QImage& screen, const QImage& background)
{
    QPainter painter(&screen);
    painter.drawImage(0, 0, background);
    painter.fillRect(screen.rect(), QColor::fromRgbF(0, 0, 0, DIM));
}

double FrameMeter::floorMilliseconds(QSize size)
{
    QImage screen(size, SCREEN_FORMAT);
    QImage background(size, SCREEN_FORMAT);
    background.fill(QColor("#7fb6e8"));
    return medianMilliseconds([&] { paintFloor(screen, background); });
}

double FrameMeter::percentile(std::vector<double> frames, double share)
{
    if (frames.empty())
        throw Error("no frame was painted");
    std::ranges::sort(frames);
    // The nearest rank, counted from zero: for 30 frames and 0.95, 28.5 rounds up to 29, which is
    // index 28.
    const auto rank = size_t(std::ceil(share * double(frames.size()))) - 1;
    return frames[std::min(rank, frames.size() - 1)];
}

}
