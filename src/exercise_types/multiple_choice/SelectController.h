#pragma once

#include "exercise_types/multiple_choice/OptionController.h"

#include <QJsonArray>

namespace oru::exercise_types::multiple_choice {

/// The group of option clips.
class SelectController {
public:
    /// Throws when the view holds anything but clips.
    SelectController(const Container& view, int maxTries, OptionStyle style);

    /// Fills the options from a question's components; those that are left over are emptied.
    void initialize(const QJsonArray& components);
    /// Whether one of the components that there is room for is a key.
    bool canShowKey(const QJsonArray& components) const;
    void disableMouse() { forEach(&OptionController::disable); }
    void showAnswer() { forEach(&OptionController::showAnswer); }
    void destroy() { forEach(&OptionController::destroy); }

    int maxChances() const { return _maxChances; }
    bool isMoreChance() const { return _maxChances > 1; }

private:
    void fontSizeConsistency(int size);
    void forEach(void (OptionController::*operation)());

    std::vector<std::shared_ptr<OptionController>> _options;
    int _maxChances;
    bool _isConsistence;
};

}
