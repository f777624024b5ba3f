#pragma once

#include <QEasingCurve>
#include <QString>

#include <map>
#include <set>
#include <vector>

namespace oru::inline runtime {

class Node;

/// What a clip's frames do to its children. Frames count from 1.
struct Timeline {
    /// One property of a child, eased from key frame to key frame.
    struct Animation {
        void (Node::*set)(double);
        std::map<int, double> keys;
        QEasingCurve easing;

        double valueAt(int frame) const;
    };

    struct Track {
        int childIndex = 0;
        /// The frames on which the child is there; empty for all of them.
        std::set<int> frames;
        std::vector<Animation> animations;
    };

    int totalFrames = 1;
    std::map<int, QString> labels;
    std::set<int> stops;
    std::vector<Track> tracks;
};

}
