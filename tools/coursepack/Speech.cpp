#include "coursepack/Speech.h"

#include "coursepack/Files.h"
#include "runtime/base/Error.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <span>

namespace oru::coursepack {
namespace {

const QString SPEAK = "flite -voice rms --setf duration_stretch=1.15 -f text.txt -o spoken.wav";
const QString UNPACK = "sox spoken.wav -t s16 samples.raw";
// The silence in front covers a loudspeaker's waking up.
const QString LEVEL = "sox -R -V1 spoken.wav even.wav rate 44100 gain -l %1 pad 0.1 0.05";
const QString ENCODE = "lame --quiet -b 64 even.wav speech.mp3";
constexpr double LOUDNESS = -19;

void run(const QString& command, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.startCommand(command);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error("this failed: " + command);
}

}

QString speechFileName(const QString& text)
{
    static const QRegularExpression others("[^a-z0-9]+");
    const QString recipe = SPEAK + LEVEL.arg(LOUDNESS) + ENCODE + text;
    const QByteArray digest = QCryptographicHash::hash(recipe.toUtf8(), QCryptographicHash::Sha1);
    QString name = text.toLower().left(24) + ' ' + digest.toHex().left(10);
    return name.replace(others, "-") + ".mp3";
}

double loudnessOf(const QByteArray& samples)
{
    constexpr double FULL_SCALE = 32768;
    constexpr double SILENCE = 100;
    double energy = 0;
    int sounding = 0;
    for (const double sample : std::span(reinterpret_cast<const qint16*>(samples.data()), samples.size() / 2)) {
        energy += sample * sample;
        sounding += std::abs(sample) > SILENCE;
    }
    return 10 * std::log10(energy / sounding / (FULL_SCALE * FULL_SCALE));
}

QByteArray speak(const QString& text)
{
    if (std::ranges::any_of(text, [](QChar c) { return c.unicode() > 127; }))
        throw Error("only English letters and plain punctuation can be spoken: " + text);
    const QTemporaryDir work;
    writeFile(work.filePath("text.txt"), text.toUtf8() + '\n');
    run(SPEAK, work.path());
    run(UNPACK, work.path());
    run(LEVEL.arg(LOUDNESS - loudnessOf(readFile(work.filePath("samples.raw")))), work.path());
    run(ENCODE, work.path());
    return readFile(work.filePath("speech.mp3"));
}

}
