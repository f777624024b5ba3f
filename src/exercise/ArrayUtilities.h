#pragma once

#include "exercise/NumberUtilities.h"

#include <iterator>

namespace oru::exercise {

/// Operations on lists: std::vector, QList, QString or QJsonArray.
class ArrayUtilities {
public:
    /// The elements in another order. Only a list that reads the same backwards can come back as it was.
    template <class List>
    static List randomize(const List& list)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (List order = shuffled(list); order != list)
                return order;
        }
        List reversed;
        for (auto i = list.size(); i > 0; --i)
            reversed.push_back(list[i - 1]);
        return reversed;
    }

private:
    template <class List>
    static List shuffled(List left)
    {
        List order;
        while (left.size() > 0) {
            const int index = int(NumberUtilities::random(0, double(left.size() - 1)));
            order.push_back(left.at(index));
            if constexpr (requires { left.remove(index, 1); })
                left.remove(index, 1);
            else
                left.erase(left.begin() + index);
        }
        return order;
    }
};

}
