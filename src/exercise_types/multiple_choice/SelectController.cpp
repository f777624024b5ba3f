/*
 * Spreads a question's components over a fixed set of option clips and passes group operations on
 * to them. The clips are wrapped once and refilled for each question; a common font size, where
 * wanted, is settled after all of them are filled.
 */
#include "exercise_types/multiple_choice/SelectController.h"

#include "exercise/PackValues.h"
#include "runtime/base/Error.h"
#include "runtime/log/Logger.h"

namespace oru::exercise_types::multiple_choice {
namespace {

constexpr Logger logger("SelectController");

constexpr int LARGEST_COMMON_SIZE = 23;
constexpr int SMALLEST_COMMON_SIZE = 17;

}

// With one key among four clips, three wrong taps leave only the key, so four clips give at most
// three chances even if maxTries is 5.
SelectController::SelectController(const Container& view, int maxTries, OptionStyle style)
    : _maxChances(std::min(maxTries, view.numChildren() - 1)), _isConsistence(style.hasCommonSize)
{
    for (const auto& child : view.children()) {
        const auto clip = std::dynamic_pointer_cast<Clip>(child);
        if (!clip)
            throw Error("\"select\" holds something that is no option clip");
        _options.push_back(std::make_shared<OptionController>(clip, style));
    }
}

void SelectController::initialize(const QJsonArray& components)
{
    // Starts at the upper limit and falls to the smallest size met: 26 and 20 give 20, while 20
    // and 14 give 14, which is then raised to 17.
    int size = LARGEST_COMMON_SIZE;
    for (qsizetype i = 0; i < std::ssize(_options); ++i) {
        if (i < components.size())
            size = std::min(size, _options[i]->initialize(components[i].toObject()));
        else
            _options[i]->clear();
    }
    logger.debug("font size same: {0}", _isConsistence);
    if (_isConsistence)
        fontSizeConsistency(std::max(size, SMALLEST_COMMON_SIZE));
}

bool SelectController::canShowKey(const QJsonArray& components) const
{
    // With four clips, a key in fifth place does not count.
    const auto end = components.begin() + std::min<qsizetype>(components.size(), std::ssize(_options));
    return std::any_of(components.begin(), end,
                       [](const QJsonValue& component) { return exercise::asFlag(component["is_key"]); });
}

void SelectController::fontSizeConsistency(int size)
{
    for (const auto& option : _options)
        option->fontSizeConsistency(size);
}

void SelectController::forEach(void (OptionController::*operation)())
{
    for (const auto& option : _options)
        std::invoke(operation, option);
}

}
