#pragma once

#include "coursepack/CourseIndex.h"
#include "coursepack/SkinIndex.h"
#include "runtime/sound/Pcm.h"

namespace oru::coursepack {

/// Throws an Error unless a child could play the exercise and it has exactly one right answer to each question.
void checkExercise(const Exercise& exercise, const SkinIndex& skins);

/// Throws an Error unless every pack has the shape on which the bounds for moving a child up and down rely, and no
/// exercise is there twice. The Error names the faulty line.
void checkCourse(const Course& course, const SkinIndex& skins);

/// Throws an Error unless the recording of the text has the pace of a learner, little silence either side, though
/// enough after its voice for the last sound to fade, and the loudness of all other speech.
void checkSpeech(const QString& text, const Pcm& recording);

}
