#pragma once

#include "runtime/sound/Pcm.h"

#include <QString>

namespace oru::coursepack {

/// The pace of a sentence or a passage, in words a minute from the first sound of the voice to its last.
inline constexpr double SLOWEST = 120;
inline constexpr double FASTEST = 150;
/// The most silence before and after the voice of any recording, in seconds, so that a word comes as it is tapped.
inline constexpr double MOST_SILENCE = 0.3;
/// The least silence after the voice: a last sound cut off as it fades is heard as another word.
inline constexpr double LEAST_SILENCE_AFTER = 0.1;

/// The level of all speech in decibels below full scale, as loudnessOf measures it, and how far a recording may
/// stray from it.
inline constexpr double LOUDNESS = -19;
inline constexpr double LOUDNESS_SPREAD = 2;

/// Where the voice of a recording begins and ends, in seconds from its start.
struct Voicing {
    double start = 0;
    double end = 0;
    double length = 0;

    double silenceAfter() const { return length - end; }
};

/// Differs for every text and every way of speaking it, so a file of this name never has to be made again.
QString speechFileName(const QString& text);

/// The level of 16-bit samples in decibels below full scale, leaving out the pauses.
double loudnessOf(const QByteArray& samples);

/// The stretch from the first to the last 10 ms that are at most 26 dB below the recording's level.
Voicing voicingOf(const Pcm& recording);

/// A text of three words or more is held to the pace; a shorter one is a word or a name, said at its own.
bool isSentence(const QString& text);
double wordsPerMinute(const QString& text, const Voicing& voicing);

/// The sound as an MP3 file like all speech of the course. Needs sox and lame.
QByteArray encode(const Pcm& sound);

/// The text as an MP3 file, a sentence at a learner's pace and a word slightly slowly, with little silence either
/// side, and as loud as all others. Needs flite, sox and lame.
QByteArray speak(const QString& text);

}
