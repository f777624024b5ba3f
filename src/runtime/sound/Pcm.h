#pragma once

#include "runtime/base/Object.h"

#include <QByteArray>

namespace oru::inline runtime {

/// Volume from 0 to 1; pan from -1 (left) to 1 (right).
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

/// Decoded sound: interleaved 16-bit stereo samples.
struct Pcm {
    static constexpr int FRAME_BYTES = 4;

    int sampleRate = 44100;
    QByteArray samples;

    /// Throws an Error when the bytes are not a whole MP3 file.
    static Pcm decode(const QByteArray& mp3);

    Millis length() const { return Millis(samples.size() / FRAME_BYTES * 1000 / sampleRate); }
    /// The sound from `start` on, with the transform applied.
    Pcm excerpt(Millis start, SoundTransform transform) const;
};

}
