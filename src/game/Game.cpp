#include "game/Game.h"

namespace zorvik {

Game::Game() : userData_(std::make_unique<UserData>()) {}

void Game::init() {}

}  // namespace zorvik
