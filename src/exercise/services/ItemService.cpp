/*
 * Answers book requests from constants, chiefly a table of book numbers by level, which are built
 * into JSON on each call and passed to the reply. No state changes, so the same request gets the
 * same answer.
 */
#include "exercise/services/ItemService.h"

namespace oru::exercise {
namespace {

/// The book numbers of one level.
struct Shelf {
    QList<int> free;
    QList<int> priced;
};

// Whether a book is free depends on the level: 4 is free in level 2 but priced in level 3.
const QMap<int, Shelf> SHELVES = {
    {1, {{8, 14, 45, 46}, {47, 48, 49, 71, 78}}},
    {2, {{4, 6, 9}, {10, 20, 28, 319, 320}}},
    {3, {{1, 2, 3}, {4, 16, 17, 18}}},
    {4, {{1, 2, 3}, {6, 12, 24}}},
    {5, {{7, 11, 13}, {15, 19, 23}}},
    {6, {{13, 15, 26}, {27, 80, 41}}},
};

}

void ItemService::appGetUserLevel(const Reply& reply) const
{
    const QJsonObject unread{{"1", 1}, {"2", 3}, {"3", 2}, {"4", 1}, {"5", 3}, {"6", 2}};
    reply(QJsonObject{{"highlight_levels", QJsonArray{2, 3}}, {"new_unread_level_books_num", unread}});
}

void ItemService::appGetLatestFreeBook(const Reply& reply) const
{
    QJsonArray books;
    for (const char* level : {"hard", "normal"})
        books.append(QJsonObject{{"path", "book5"}, {"level", level}});
    reply(books);
}

void ItemService::appGetBookList(int level, const Reply& reply) const
{
    // An unknown level gives an empty shelf and adds nothing to the table, which leads to the null
    // reply below.
    const Shelf shelf = SHELVES.value(level);
    QJsonArray books;
    // Free books come first. Level 2 gives 4, 6 and 9 at price 0, then 10, 20, 28, 319 and 320 at
    // price 4, the last two with book_type 2.
    for (const int number : shelf.free + shelf.priced) {
        const bool isFree = shelf.free.contains(number);
        books.append(QJsonObject{{"path", "book" + QString::number(number)},
                                 {"price", isFree ? 0 : 4},
                                 {"free", isFree},
                                 {"book_type", number == 319 || number == 320 ? 2 : 1}});
    }
    reply(books.isEmpty() ? QJsonValue() : books);
}

}
