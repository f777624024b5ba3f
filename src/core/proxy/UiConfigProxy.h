#pragma once

#include "core/proxy/NamedProxy.h"
#include "core/vo/ListItem.h"

#include <QJsonValue>

namespace oru::core {

/// The ages and grades of oru-ui-config.txt. Their first and last rows become the bounds for a student.
class UiConfigProxy final : public NamedProxy<UiConfigProxy> {
public:
    static constexpr auto NAME = "UiConfigProxy";

    /// Throws when a list is empty or a value of another kind than its key takes.
    explicit UiConfigProxy(const QJsonValue& document);

    const ListItems& ageList() const { return _ages; }
    const ListItems& gradeList() const { return _grades; }

    /// -1 when no row has the value.
    int getAgeIndexInList(int age) const { return indexOf(_ages, age); }
    int getGradeIndexInList(int grade) const { return indexOf(_grades, grade); }
    /// Null when no row has the value.
    QString getAgeStr(int age) const { return labelOf(_ages, age); }
    QString getGradeStr(int grade) const { return labelOf(_grades, grade); }
    /// The smallest int, which no rule accepts, when no row has the label.
    int getAgeFromStr(const QString& label) const { return dataOf(_ages, label); }
    int getGradeFromStr(const QString& label) const { return dataOf(_grades, label); }

private:
    void onRegister() override;

    static int indexOf(const ListItems& list, int data);
    static QString labelOf(const ListItems& list, int data);
    static int dataOf(const ListItems& list, const QString& label);

    ListItems _ages;
    ListItems _grades;
};

}
