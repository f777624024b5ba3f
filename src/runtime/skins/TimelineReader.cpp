/*
 * Turns a clip element into a Timeline in two passes. The first collects the frame count, labels
 * and stops; the second reads the node children into tracks, whose "on" words and animation keys
 * are checked against what the first pass found. The helpers take the half-filled timeline for
 * that reason, so the order of the passes matters. A bad frame or key throws an Error.
 */
#include "runtime/skins/TimelineReader.h"

#include "runtime/base/Error.h"
#include "runtime/display/Node.h"

namespace oru::inline runtime {
namespace {

QStringList words(const QString& text)
{
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

int frameNumber(const QString& text, const Timeline& timeline)
{
    // toInt gives 0 for text that is no number, so an unknown label fails the same range check.
    const int frame = text.toInt();
    if (frame < 1 || frame > timeline.totalFrames)
        throw Error("there is no frame \"" + text + '"');
    return frame;
}

/// "3" is one frame, "3-8" a range, and a label stands for the frames up to the next label.
std::pair<int, int> frameRange(const QString& word, const Timeline& timeline)
{
    // Labels are tried first, so one that contains a hyphen is not split. With labels at frames 1
    // and 5 of 10, the first stands for 1 to 4 and the second for 5 to 10.
    for (auto label = timeline.labels.begin(); label != timeline.labels.end(); ++label) {
        const auto next = std::next(label);
        if (label->second == word)
            return {label->first, next == timeline.labels.end() ? timeline.totalFrames : next->first - 1};
    }
    // Without a hyphen both sections are the whole word, so "3" gives 3 to 3.
    return {frameNumber(word.section('-', 0, 0), timeline), frameNumber(word.section('-', -1), timeline)};
}

Timeline::Animation readAnimation(const SkinElement& element, const Timeline& timeline)
{
    static const QHash<QString, void (Node::*)(double)> setters = {
        {"x", &Node::setX},           {"y", &Node::setY},
        {"alpha", &Node::setAlpha},   {"rotation", &Node::setRotation},
        {"scale", &Node::setScale},   {"scaleX", &Node::setScaleX},
        {"scaleY", &Node::setScaleY},
    };
    static const QHash<QString, QEasingCurve::Type> easings = {{"in", QEasingCurve::InQuad},
                                                               {"out", QEasingCurve::OutCubic},
                                                               {"inOut", QEasingCurve::InOutSine},
                                                               {"back", QEasingCurve::OutBack},
                                                               {"bounce", QEasingCurve::OutBounce}};

    // An unknown property yields a null setter, which is refused below; an unknown easing falls
    // back to Linear.
    Timeline::Animation animation{.set = setters.value(element.text("property")),
                                  .easing = easings.value(element.text("easing"), QEasingCurve::Linear)};
    for (const QString& key : words(element.text("keys"))) {
        bool isNumber = false;
        // "10:0.5" sets 0.5 at frame 10. Without a colon the value is empty and fails the
        // conversion.
        animation.keys[frameNumber(key.section(':', 0, 0), timeline)] = key.section(':', 1).toDouble(&isNumber);
        if (!isNumber)
            throw Error("the key \"" + key + "\" is not frame:value");
    }
    if (!animation.set || animation.keys.empty())
        throw Error("an animation needs a property and keys");
    return animation;
}

Timeline::Track readTrack(const SkinElement& child, int index, const Timeline& timeline)
{
    Timeline::Track track{.childIndex = index};
    for (const QString& word : words(child.text("on"))) {
        for (auto [frame, last] = frameRange(word, timeline); frame <= last; ++frame)
            track.frames.insert(frame);
    }
    for (const SkinElement& element : child.children) {
        if (element.tag == "animate")
            track.animations.push_back(readAnimation(element, timeline));
    }
    return track;
}

}

bool isNodeElement(const SkinElement& element)
{
    return element.tag != "frame" && element.tag != "animate";
}

Timeline readTimeline(const SkinElement& clip)
{
    const QStringList states = words(clip.text("states"));
    // Two states make at least two frames, each labelled and stopped below, even when "frames" is
    // absent or smaller.
    Timeline timeline{.totalFrames = std::max({int(clip.number("frames")), int(states.size()), 1})};
    for (int frame = 1; frame <= states.size(); ++frame) {
        timeline.labels[frame] = states[frame - 1];
        timeline.stops.insert(frame);
    }
    for (const SkinElement& element : clip.children) {
        if (element.tag != "frame")
            continue;
        const int frame = frameNumber(element.text("at"), timeline);
        if (element.has("label"))
            timeline.labels[frame] = element.text("label");
        if (element.flag("stop"))
            timeline.stops.insert(frame);
    }

    int index = 0;
    for (const SkinElement& child : clip.children) {
        if (!isNodeElement(child))
            continue;
        // The index advances even when the track is dropped: if only the third node child has
        // frames, its childIndex is 2.
        if (auto track = readTrack(child, index++, timeline); !track.frames.empty() || !track.animations.empty())
            timeline.tracks.push_back(std::move(track));
    }
    return timeline;
}

}
