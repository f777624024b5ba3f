#pragma once

#include "coursepack/PackSource.h"
#include "coursepack/SkinIndex.h"
#include "runtime/sound/Pcm.h"

namespace oru::coursepack {

/// Throws an Error unless a child could play the exercise and it has exactly one right answer to each question.
void checkExercise(const Exercise& exercise, const SkinIndex& skins);

/// Throws an Error unless the recording of the text has the pace of a learner and little silence either side.
void checkSpeech(const QString& text, const Pcm& recording);

}
