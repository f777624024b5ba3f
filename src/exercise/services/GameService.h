#pragma once

#include "exercise/services/Service.h"

namespace oru::exercise {

/// The host's game server, of which there is none.
class GameService final : public Service {
public:
    void sendToServer(const QJsonValue& = {}) {}
    void gameStart() {}
    void gameOver() {}
    QString getGameName(const QString& = {}) const { return "GAME_NAME_"; }
};

using IAppGameService = GameService;

}
