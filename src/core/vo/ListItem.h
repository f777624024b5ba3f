#pragma once

#include <QString>

#include <vector>

namespace oru::core {

/// One row of a pick list.
struct ListItem {
    QString label;
    /// An age, a grade or a record's id.
    int data = 0;
};

using ListItems = std::vector<ListItem>;

}
