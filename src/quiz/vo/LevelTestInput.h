#pragma once

namespace oru::quiz {

/// What the host knows when it begins one level test.
struct LevelTestInput {
    int startLevel = 0;
    int studentAge = 0;
};

}
