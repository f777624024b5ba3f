#include "core/proxy/UiConfigProxy.h"

#include "core/vo/StudentVo.h"
#include "runtime/base/Json.h"

namespace oru::core {
namespace {

using enum JsonKind;

constexpr JsonKey KEYS[] = {
    {"ageList", List},   {"ageList/*", Object},   {"ageList/*/label", Text},   {"ageList/*/data", WholeNumber},
    {"gradeList", List}, {"gradeList/*", Object}, {"gradeList/*/label", Text}, {"gradeList/*/data", WholeNumber},
};

ListItems readList(const QJsonValue& document, const QString& key)
{
    ListItems list;
    for (const QJsonValue row : document[key].toArray())
        list.push_back({row["label"].toString(), row["data"].toInt()});
    if (list.empty())
        throw Error('"' + key + "\" has no rows");
    return list;
}

}

UiConfigProxy::UiConfigProxy(const QJsonValue& document)
{
    checkKinds(document, KEYS);
    _ages = readList(document, "ageList");
    _grades = readList(document, "gradeList");
}

void UiConfigProxy::onRegister()
{
    StudentVo::minAge = _ages.front().data;
    StudentVo::maxAge = _ages.back().data;
    StudentVo::minGrade = _grades.front().data;
    StudentVo::maxGrade = _grades.back().data;
}

int UiConfigProxy::indexOf(const ListItems& list, int data)
{
    const auto row = std::ranges::find(list, data, &ListItem::data);
    return row == list.end() ? -1 : int(row - list.begin());
}

QString UiConfigProxy::labelOf(const ListItems& list, int data)
{
    const int index = indexOf(list, data);
    return index < 0 ? QString() : list[index].label;
}

int UiConfigProxy::dataOf(const ListItems& list, const QString& label)
{
    const auto row = std::ranges::find(list, label, &ListItem::label);
    return row == list.end() ? std::numeric_limits<int>::min() : row->data;
}

}
