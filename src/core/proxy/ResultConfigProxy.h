#pragma once

#include "core/proxy/NamedProxy.h"

#include <QJsonValue>

namespace oru::core {

/// The start levels and the result sentences of oru-result-config.txt.
class ResultConfigProxy final : public NamedProxy<ResultConfigProxy> {
public:
    static constexpr auto NAME = "ResultConfigProxy";

    /// Throws when the start levels are missing or a value is of another kind than its key takes.
    explicit ResultConfigProxy(const QJsonValue& document);

    /// Null when the table has no sentence for that level and age.
    QString getResultDescription(const QString& levelCode, int age) const;

private:
    void onRegister() override;

    const QJsonValue _startLevels;
    const QJsonValue _descriptions;
};

}
