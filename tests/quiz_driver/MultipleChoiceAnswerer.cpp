/*
 * Answers a multiple-choice exercise by comparing what the page shows with the exercise's data,
 * since the order of neither questions nor options can be relied on. Each turn finds the
 * unanswered question that fits the page, taps one of its options and strikes the question off,
 * until none is left.
 */
#include "exercise/PackValues.h"
#include "quiz_driver/Moves.h"
#include "runtime/display/PictureLoader.h"
#include "runtime/text/TextField.h"

#include <QRegularExpression>

namespace oru::test {
namespace {

/// The text and the picture that a part of the page shows, run together.
QString contentOf(const Node& node)
{
    if (const auto* field = dynamic_cast<const TextField*>(&node))
        return field->text();
    if (const auto* picture = dynamic_cast<const PictureLoader*>(&node))
        return picture->url();
    QString content;
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const auto& child : container->children())
            content += contentOf(*child);
    }
    return content;
}

bool shows(const Node& node, const QJsonValue& source)
{
    // Spaces and square brackets are dropped on both sides before comparing, so "a [cat]" in the
    // data matches "a cat" on the page; both become "acat".
    static const QRegularExpression decoration(R"([\s\[\]])");
    const QString image = source["image"].toString();
    QString wanted = RichText::fromHtml(source["text"].toString(), {}).text + image;
    return contentOf(node).remove(decoration) == wanted.remove(decoration);
}

/// Null unless the question is the one on the page, whose questions and options may have been shuffled.
std::shared_ptr<Node> optionToTap(const Task& task, const QJsonValue& item)
{
    if (!shows(*task.page.child("stem"), item["question"]))
        return nullptr;
    const auto& options = task.page.child<Container>("select")->children();
    std::shared_ptr<Node> chosen;
    for (const QJsonValue& component : item["components"].toArray()) {
        const auto option = std::ranges::find_if(options, [&](const auto& node) { return shows(*node, component); });
        if (option == options.end())
            return nullptr;
        // There is no early exit, because every component must be found on the page before the
        // question counts as the one shown. The last fitting option wins: for "no", "*yes",
        // "never", "not", a wrong student taps "not".
        if (exercise::asFlag(component["is_key"]) == task.right)
            chosen = *option;
    }
    return chosen;
}

}

void answerMultipleChoice(const Task& task)
{
    QJsonArray unanswered = task.data.data;
    while (!unanswered.isEmpty()) {
        task.app.wait(); // for the pictures
        const auto item = std::find_if(unanswered.begin(), unanswered.end(), [&](const QJsonValue& candidate) {
            return optionToTap(task, candidate) != nullptr;
        });
        // Stops with an error, as waiting for a question that never fits would loop forever.
        if (item == unanswered.end())
            throw Error("the page shows no question of exercise " + task.data.code);
        tapCalmly(task.app, optionToTap(task, *item));
        unanswered.erase(item);
        if (task.isPractice) {
            task.app.waitUntil([&] { return task.app.isShown("next"); });
            task.app.tap("next");
        }
    }
}

}
