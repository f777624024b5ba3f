/*
 * Makes speech from text with command-line programs that hand files to each other in a temporary
 * folder, and measures sound. Text is spoken, unpacked to raw samples, brought to the common
 * loudness, cut or padded to even margins and encoded as MP3. The measuring of loudness and voice
 * steers these steps, so each depends on the one before it. The commands and main settings also go
 * into the name of a speech file, so changing one of them gives the speech a new name.
 */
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

const QString SPEAK = "flite -voice rms --setf duration_stretch=%1 -f text.txt -o spoken.wav";
// Samples are measured in the form that a decoded MP3 file has.
const QString UNPACK = "sox -R -V1 spoken.wav -t s16 -r 44100 -c 2 samples.raw";
// The -l switches on a limiter, so that raising a quiet voice does not clip its peaks.
const QString LEVEL = "sox -R -V1 -t s16 -r 44100 -c 2 samples.raw -t s16 level.raw gain -l %1";
// The "=" makes the end a position counted from the start of the sound; the pad then adds seconds
// of silence before and after.
const QString TRIM = "sox -R -V1 -t s16 -r 44100 -c 2 level.raw -t s16 even.raw trim %1 =%2 pad %3 %4";
const QString MONO = "sox -R -V1 -t s16 -r %1 -c 2 sound.raw -c 1 sound.wav";
const QString ENCODE = "lame --quiet -b 64 sound.wav sound.mp3";
// In decibels. A stretch of sound counts as voice while its mean amplitude is above about a
// twentieth of the recording's own, as 10^(-26/20) is 0.05.
constexpr double VOICE_BELOW_LEVEL = 26;
constexpr double FULL_SCALE = 32768;
// A word is drawn out a little; a sentence is stretched until it has the pace.
constexpr double WORD_STRETCH = 1.15;
constexpr double PACE = (SLOWEST + FASTEST) / 2;
constexpr double PACE_CLOSE_ENOUGH = 5;
constexpr int PACE_TRIES = 4;
// Half the silence allowed is kept: it covers a loudspeaker's waking up and the fading of the last sound.
constexpr double MARGIN = MOST_SILENCE / 2;

void run(const QString& command, const QString& folder)
{
    QProcess process;
    // The commands name their files without a folder, so a blank in the temporary path cannot
    // break a command apart.
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.startCommand(command);
    // Waits without a time limit; a program that cannot be started ends here too.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error("this failed: " + command);
}

std::span<const qint16> valuesOf(const QByteArray& samples)
{
    // A view, not a copy: the bytes have to outlive it. The values of the two channels alternate.
    return {reinterpret_cast<const qint16*>(samples.data()), size_t(samples.size() / 2)};
}

qsizetype wordsOf(const QString& text)
{
    return text.split(' ', Qt::SkipEmptyParts).size();
}

}

QString speechFileName(const QString& text)
{
    static const QRegularExpression others("[^a-z0-9]+");
    // The recipe holds the commands and settings as well as the text, so kept speech is found
    // again only if both are unchanged. "Good morning!" gives "good-morning-", ten digits of the
    // digest and ".mp3".
    const QString recipe =
        QStringList{SPEAK, UNPACK, LEVEL, TRIM, MONO, ENCODE}.join(' ') +
        QString(" %1 %2 %3 %4 %5 ").arg(LOUDNESS).arg(WORD_STRETCH).arg(PACE).arg(MARGIN).arg(VOICE_BELOW_LEVEL) + text;
    const QByteArray digest = QCryptographicHash::hash(recipe.toUtf8(), QCryptographicHash::Sha1);
    QString name = text.toLower().left(24) + ' ' + digest.toHex().left(10);
    return name.replace(others, "-") + ".mp3";
}

double loudnessOf(const QByteArray& samples)
{
    constexpr double SILENCE = 100;
    double energy = 0;
    int sounding = 0;
    for (const double sample : valuesOf(samples)) {
        energy += sample * sample;
        sounding += std::abs(sample) > SILENCE;
    }
    // Divided by the number of sounding samples only, so added silence does not make a recording
    // count as quieter. A steady amplitude of a tenth of full scale gives -20.
    return 10 * std::log10(energy / sounding / (FULL_SCALE * FULL_SCALE));
}

Voicing voicingOf(const Pcm& recording)
{
    const auto values = valuesOf(recording.samples);
    constexpr int CHANNELS = Pcm::FRAME_BYTES / 2;
    // Ten milliseconds: at 44100 Hz, 441 frames or 882 values for two channels. The threshold
    // below is multiplied by this number because it is compared with a sum, not a mean.
    const qsizetype window = qsizetype(recording.sampleRate) / 100 * CHANNELS;
    const double seconds = 1.0 / recording.sampleRate / CHANNELS;
    const double voice = std::pow(10, (loudnessOf(recording.samples) - VOICE_BELOW_LEVEL) / 10) * FULL_SCALE *
                         FULL_SCALE * double(window);
    Voicing voicing{.length = double(values.size()) * seconds};
    // Begins at the very end so that the first window with voice lowers it. If there is none,
    // start and end both come to lie at the end of the recording.
    voicing.start = voicing.length;
    for (qsizetype from = 0; from + window <= qsizetype(values.size()); from += window) {
        double energy = 0;
        for (const double sample : values.subspan(from, window))
            energy += sample * sample;
        if (energy > voice) {
            voicing.start = std::min(voicing.start, double(from) * seconds);
            voicing.end = double(from + window) * seconds;
        }
    }
    voicing.end = std::max(voicing.end, voicing.start);
    return voicing;
}

bool isSentence(const QString& text)
{
    return wordsOf(text) >= 3;
}

double wordsPerMinute(const QString& text, const Voicing& voicing)
{
    // Only the time from the first to the last voice counts: six words voiced from 1 s to 4 s make
    // 120 a minute.
    return double(wordsOf(text)) * 60 / (voicing.end - voicing.start);
}

QByteArray encode(const Pcm& sound)
{
    const QTemporaryDir work;
    writeFile(work.filePath("sound.raw"), sound.samples);
    run(MONO.arg(sound.sampleRate), work.path());
    run(ENCODE, work.path());
    return readFile(work.filePath("sound.mp3"));
}

QByteArray speak(const QString& text)
{
    if (std::ranges::any_of(text, [](QChar c) { return c.unicode() > 127; }))
        throw Error("only English letters and plain punctuation can be spoken: " + text);
    const QTemporaryDir work;
    writeFile(work.filePath("text.txt"), text.toUtf8() + '\n');
    Pcm spoken;
    Voicing voicing;
    double stretch = WORD_STRETCH;
    // Stretching does not change the pace in exact proportion, so it is measured again after each
    // try. If none comes close enough, the last one is used, and checkSpeech in PackBuilder judges
    // it.
    for (int tries = 0; tries < PACE_TRIES; ++tries) {
        run(SPEAK.arg(stretch), work.path());
        run(UNPACK, work.path());
        spoken = {.sampleRate = 44100, .samples = readFile(work.filePath("samples.raw"))};
        voicing = voicingOf(spoken);
        const double pace = wordsPerMinute(text, voicing);
        if (!isSentence(text) || std::abs(pace - PACE) <= PACE_CLOSE_ENOUGH)
            break;
        // A sentence spoken a fifth too fast at 1.15 is tried next at 1.15 * 1.2 = 1.38, which is
        // slower.
        stretch *= pace / PACE;
    }
    // The voice is found in the levelled sound, as the check measures it: a gain moves what counts as voice.
    run(LEVEL.arg(LOUDNESS - loudnessOf(spoken.samples)), work.path());
    const Pcm level{.sampleRate = spoken.sampleRate, .samples = readFile(work.filePath("level.raw"))};
    voicing = voicingOf(level);
    const double from = voicing.start - MARGIN;
    const double to = voicing.end + MARGIN;
    // Where the sound has less than the margin, silence fills it up. If from is -0.05, the cut
    // starts at 0 and 0.05 s are padded in front; the end works likewise.
    run(TRIM.arg(std::max(from, 0.0))
            .arg(std::min(to, voicing.length))
            .arg(std::max(-from, 0.0))
            .arg(std::max(to - voicing.length, 0.0)),
        work.path());
    return encode({spoken.sampleRate, readFile(work.filePath("even.raw"))});
}

}
