#pragma once

#include "coursepack/CourseIndex.h"
#include "coursepack/SkinIndex.h"
#include "runtime/sound/Pcm.h"

#include <vector>

namespace oru::coursepack {

/// Throws an Error unless a child could play the exercise and it has exactly one right answer to each question.
void checkExercise(const Exercise& exercise, const SkinIndex& skins);

/// Throws an Error unless every pack has the shape on which the bounds for moving a child up and down rely, and no
/// exercise is there twice. The Error names the faulty line.
void checkCourse(const Course& course, const SkinIndex& skins);

/// The chance that a random order of the tiles, letters or words, reads the same as the given one.
template <class Tiles>
double chanceOfOrder(const Tiles& tiles)
{
    double chance = 1;
    for (qsizetype i = 0; i < tiles.size(); ++i)
        chance *= double(tiles.sliced(i).count(tiles[i])) / double(tiles.size() - i);
    return chance;
}

/// The chance that random lines join at least one of the pairs of a matching exercise right.
double chanceOfMatching(qsizetype pairs);

/// The chance that luck passes at least so many exercises, given the chance of each.
double chanceOfPassing(const std::vector<double>& lucks, int passes);

/// Throws an Error unless the recording of the text has the pace of a learner, little silence either side, though
/// enough after its voice for the last sound to fade, and the loudness of all other speech.
void checkSpeech(const QString& text, const Pcm& recording);

}
