#pragma once

#include "exercise/services/AppUser.h"
#include "exercise/services/Service.h"

namespace oru::exercise {

/// The companion pet and its friends. This program shows none, so nothing here has an effect.
class MonsterService final : public Service {
public:
    void playAction(const QString& /*action*/, const QJsonObject& /*options*/ = {}, const AppUser* = nullptr) {}
    void playActions(const QString&, const QString&, const QJsonObject& /*options*/ = {}, const AppUser* = nullptr) {}
    QString getAction(const AppUser* = nullptr) const { return {}; }
    void getMonster(const AppUser* = nullptr, const Reply& = {}) {}
    void getMonsterHead(const AppUser* = nullptr, const Reply& = {}) {}
    void getMonsterLogo(const AppUser* = nullptr, const Reply& = {}) {}
    void getMonsterLogoByAvatarProp(const QJsonObject& /*properties*/ = {}, const Reply& = {}) {}
    void switchMonsterContainer(bool /*show*/ = true) {}
    void swithcNPCContainer(bool /*show*/ = true, int /*index*/ = -1) {}
    void playNPCAction(const QString& /*mood*/, int /*times*/ = 1, bool = true) {}
    void npcSpeak(const QString&, const QString&, const QString&) {}
    bool sliceHealth(const QString&, const Reply& = {}) { return true; }
};

using IAppMonsterService = MonsterService;

}
