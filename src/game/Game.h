#pragma once
// The root container of the game: it runs the start-up order, owns the save writer and answers the
// application's activate, deactivate and exiting notices for the whole run.
#include <engine/Connection.h>
#include <engine/Sprite.h>

#include "game/model/data/UserData.h"
#include "main/Singleton.h"

#include <memory>
#include <string>

namespace zorvik {

class Game : public engine::Sprite, public Singleton<Game> {
public:
    Game();

    // The start-up order; called once by the main object.
    void init();
    UserData& userData() { return *userData_; }
    // Ends the program: the music stops, the save is made durable, the loop is asked to quit.
    void quit();

    // The carrier extension's sound query, answered with this code and ":yes" when sound is wanted.
    static constexpr const char* SOUND_QUERY_CODE = "soundSetting";

private:
    void onExiting();
    void onDeactivate();
    void onActivate();
    void onCarrierStatus(const std::string& code, const std::string& level);

    std::unique_ptr<UserData> userData_;
    engine::Connections connections_;
};

}  // namespace zorvik
