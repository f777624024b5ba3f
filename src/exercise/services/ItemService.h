/*
 * Answers shop and book requests before the call returns, with built-in data, empty lists or fixed
 * results. No purchase or sale is recorded, so later answers do not depend on earlier calls.
 */
#pragma once

#include "exercise/services/Service.h"

#include <QJsonArray>
#include <QJsonObject>

namespace oru::exercise {

/// Fixed answers to requests for the host's shop and books.
class ItemService final : public Service {
public:
    // Buying an item is refused, whereas appBuyBook() reports success.
    bool appBuyItem() { return false; }
    int appGetItemCnt() const { return 0; }

    void appGetUserLevel(const Reply& reply) const;
    void appGetLatestFreeBook(const Reply& reply) const;
    /// Replies with null for a level other than 1 to 6.
    void appGetBookList(int level, const Reply& reply) const;
    void appOpenBook(const Reply& reply) { reply(QJsonObject{{"result", true}}); }
    // The amount matches the price of 4 that appGetBookList() gives to priced books. It is the
    // same for a free one, since the call does not say which book is meant.
    void appBuyBook(const Reply& reply) { reply(QJsonObject{{"result", true}, {"gold", -4}}); }
    void appFinishBookReading(const Reply& reply) { reply(QJsonObject{{"exp", 3}}); }
    void appFinishBookExercise(const Reply& reply) { reply(QJsonObject{{"exp", 23}}); }

    void getShopList(const Reply& reply) const { reply(QJsonArray()); }
    void getRecommendedItems(const Reply& reply) const { reply(QJsonArray()); }
    void appGetSellItemsList(const Reply& reply) const { reply(QJsonArray()); }
    // Replies with a default value where the lists above reply with an empty array, so a caller
    // must not count on an array here.
    void appGetUgcItemList(const Reply& reply) const { reply({}); }
    // From here on the callbacks carry no data, so the caller learns that the request is over but
    // not how it went.
    void appSellItem(const Callback<>& done) { done(); }
    void appUgcBuyItem(const Callback<>& done) { done(); }
    void appGetInteractiveItemList(const Callback<>& done) const { done(); }
    void appRefashBackpack(const Callback<>& done = {}) { done(); }
    void appGetFairyUserProps(const Callback<>& done = {}) const { done(); }
    void appBuyFairyUserProp(const Callback<>& done = {}) { done(); }
};

using IAppItemService = ItemService;

}
