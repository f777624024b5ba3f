#pragma once

#include "coursepack/PackSource.h"
#include "coursepack/SkinIndex.h"

namespace oru::coursepack {

/// Throws an Error unless a child could play the exercise and it has exactly one right answer to each question.
void checkExercise(const Exercise& exercise, const SkinIndex& skins);

}
