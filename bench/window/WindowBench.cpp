/*
 * Starts two programs one after the other on a real screen and compares how soon each draws, how
 * much memory it peaks at and, for the first, how much processor time it uses when left alone.
 * measure() runs one program through all of this: it polls screenshots until something is drawn,
 * waits, then reads the process's figures from /proc, so it needs Linux. It takes any drawing on
 * the screen for the program's own, so the screen must be of one colour when it begins.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr auto PATIENCE = 30s;
// The shipped splash lasts a second; the first-use page has opened well before this.
constexpr auto UNTIL_FIRST_USE = 4s;
constexpr auto IDLE_SPAN = 10s;

/// True once the screen shows more than one colour: a window's drawing, not just its background.
bool showsContent(const QImage& screen)
{
    const QRgb first = screen.pixel(0, 0);
    // Every third pixel both ways is enough to find a drawing: 87,552 looks instead of 786,432 on
    // a screen of 1024 by 768.
    for (int y = 0; y < screen.height(); y += 3) {
        for (int x = 0; x < screen.width(); x += 3) {
            if (screen.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

double procField(qint64 pid, const QByteArray& key)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The file counts in kB: "VmHWM: 204800 kB" gives 200 MB.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

double cpuSeconds(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so the
    // split starts after the last one. Field 0 is then the state, and 11 and 12 are the user and
    // system time.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The times are in clock ticks: 250 ticks at 100 a second are 2.5 s.
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

struct Start {
    double shownMs = 0;
    double peakMb = 0;
    double idleCpuPercent = 0;
};

/// Starts a program in an empty home, and times it until its first drawing is on the screen.
std::optional<Start> measure(const QString& program)
{
    // Declared before the process, so the directory is removed after the process object is gone.
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    // Without it, a program that follows the XDG rules falls back to a place under HOME, which is
    // the empty one.
    environment.remove("XDG_DATA_HOME");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());

    QScreen& screen = *QGuiApplication::primaryScreen();
    const auto began = steady_clock::now();
    process.start(QFileInfo(program).absoluteFilePath());
    if (!process.waitForStarted())
        return {};
    Start start;
    while (!showsContent(screen.grabWindow(0).toImage())) {
        // Gives up when the program has ended or taken over 30 s; a process still running is
        // killed as its QProcess is destroyed.
        if (steady_clock::now() - began > PATIENCE || process.state() != QProcess::Running)
            return {};
    }
    start.shownMs = duration<double, std::milli>(steady_clock::now() - began).count();

    QThread::sleep(UNTIL_FIRST_USE.count());
    // The kernel's high-water mark, so a peak during the start counts even if the memory was given
    // back since.
    start.peakMb = procField(process.processId(), "VmHWM:");
    const double before = cpuSeconds(process.processId());
    QThread::sleep(IDLE_SPAN.count());
    // A quarter of a second of processor time in the 10 s is 2.5 percent; several busy threads can
    // pass 100.
    start.idleCpuPercent = (cpuSeconds(process.processId()) - before) / duration<double>(IDLE_SPAN).count() * 100;

    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    return start;
}

}

// Usage: oru_window_bench PROGRAM BARE_WINDOW, under an X server. Prints "name value" lines.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BARE_WINDOW\n", argv[0]);
        return 2;
    }
    const auto program = measure(argv[1]);
    const auto bare = measure(argv[2]);
    if (!program || !bare) {
        std::fprintf(stderr, "%s showed nothing\n", program ? argv[2] : argv[1]);
        return 1;
    }
    std::printf("splash_ms %.0f\nbare_window_ms %.0f\nsplash_ratio %.2f\n", program->shownMs, bare->shownMs,
                program->shownMs / bare->shownMs);
    std::printf("first_use_peak_mb %.1f\nbare_window_peak_mb %.1f\npeak_memory_ratio %.2f\n", program->peakMb,
                bare->peakMb, program->peakMb / bare->peakMb);
    std::printf("idle_cpu_percent %.2f\n", program->idleCpuPercent);
}
