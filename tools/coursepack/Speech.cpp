#include "coursepack/Speech.h"

#include "coursepack/Files.h"
#include "runtime/base/Error.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace oru::coursepack {
namespace {

// The compander brings quiet and loud words together. The silence in front covers a loudspeaker's waking up.
const QStringList STEPS = {
    "flite -voice rms --setf duration_stretch=1.15 -f text.txt -o raw.wav",
    "sox -R raw.wav even.wav gain -n -6 rate 44100 compand 0.005,0.1 6:-70,-70,-45,-40,-25,-16,0,-10 0 -20 0.01"
    " gain -n -3 pad 0.1 0.05",
    "lame --quiet -b 64 even.wav speech.mp3",
};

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
    const QByteArray digest = QCryptographicHash::hash((STEPS.join('\n') + text).toUtf8(), QCryptographicHash::Sha1);
    QString name = text.toLower().left(24) + ' ' + digest.toHex().left(10);
    return name.replace(others, "-") + ".mp3";
}

QByteArray speak(const QString& text)
{
    if (std::ranges::any_of(text, [](QChar c) { return c.unicode() > 127; }))
        throw Error("only English letters and plain punctuation can be spoken: " + text);
    const QTemporaryDir work;
    writeFile(work.filePath("text.txt"), text.toUtf8() + '\n');
    for (const QString& step : STEPS)
        run(step, work.path());
    return readFile(work.filePath("speech.mp3"));
}

}
