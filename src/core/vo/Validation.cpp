/*
 * Filters a table of rules down to the broken ones, keeping their order, and joins such a list as
 * "key: message" pairs.
 */
#include "core/vo/Validation.h"

namespace oru::core {

ValidationErrors brokenRules(std::initializer_list<Rule> rules)
{
    ValidationErrors errors;
    for (const Rule& rule : rules) {
        if (rule.isBroken)
            errors.push_back({rule.key, rule.message});
    }
    return errors;
}

QString describe(const ValidationErrors& errors)
{
    QStringList pairs;
    for (const auto& [key, message] : errors)
        pairs.append(key + ": " + message);
    return pairs.join("; ");
}

}
