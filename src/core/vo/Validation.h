#pragma once

#include <QString>

#include <vector>

namespace oru::core {

/// One broken rule: the key of the field, and what the user is told.
struct ValidationError {
    QString key;
    QString message;

    bool operator==(const ValidationError&) const = default;
};

/// In the order of the rules; empty means valid.
using ValidationErrors = std::vector<ValidationError>;

/// One line of a record's table of rules.
struct Rule {
    bool isBroken;
    QString key;
    QString message;
};

ValidationErrors brokenRules(std::initializer_list<Rule> rules);

/// The list as one line, for the log.
QString describe(const ValidationErrors& errors);

}
