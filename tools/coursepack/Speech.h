#pragma once

#include <QString>

namespace oru::coursepack {

/// Differs for every text and every way of speaking it, so a file of this name never has to be made again.
QString speechFileName(const QString& text);

/// The level of 16-bit samples in decibels below full scale, leaving out the pauses.
double loudnessOf(const QByteArray& samples);

/// The text as an MP3 file, spoken slightly slowly and as loud as all others. Needs flite, sox and lame.
QByteArray speak(const QString& text);

}
