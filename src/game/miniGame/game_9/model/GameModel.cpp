#include "game/miniGame/game_9/model/GameModel.h"

namespace zorvik::game_9 {

int GameModel::checkResult(double leftX, double rightX, double centre, bool timeUp, double leftEdge,
                           double rightEdge) const {
    if (timeUp) {
        // Signed: a chick that crossed the line has a negative distance.
        const double a = centre - leftX;
        const double b = rightX - centre;
        if (a < b) return LEFT_WINS;
        if (a > b) return RIGHT_WINS;
        return DRAW;
    }
    if (rightX >= rightEdge) return LEFT_WINS;
    if (leftX <= leftEdge) return RIGHT_WINS;
    return GOES_ON;
}

}  // namespace zorvik::game_9
