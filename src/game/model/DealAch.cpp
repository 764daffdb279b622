/*
 * Fills one table of tests, keyed by achievement code, in the constructor, and answers each check
 * by a lookup in it. Nothing here changes the table afterwards, so a result depends only on the
 * code and value passed in.
 */
#include "game/model/DealAch.h"

namespace zorvik {

DealAch::DealAch() {
    constexpr Op E = Op::Equal, G = Op::AtLeast, L = Op::Below;
    struct Row {
        int game;
        Test k[4];
    };
    // Rows in achievement-list order; columns k = 1..4 for the codes game x CODES_PER_GAME + k.
    static const Row rows[] = {
        {1, {{E, 600}, {E, 2000}, {E, 150}, {E, 600}}},  {2, {{G, 650}, {G, 2000}, {G, 200}, {G, 100}}},
        {14, {{E, 100}, {E, 500}, {E, 30}, {E, 200}}},   {15, {{E, 300}, {E, 1000}, {E, 60}, {E, 80}}},
        {13, {{E, 50}, {E, 200}, {E, 20}, {L, 5}}},      {3, {{G, 600}, {G, 2000}, {G, 200}, {G, 250}}},
        {11, {{E, 300}, {E, 1200}, {E, 100}, {E, 200}}}, {7, {{E, 500}, {E, 2000}, {E, 180}, {E, 220}}},
        {12, {{E, 600}, {E, 2000}, {E, 330}, {E, 400}}}, {10, {{E, 1000}, {E, 5000}, {E, 500}, {L, 100}}},
        {4, {{E, 1000}, {E, 5000}, {E, 220}, {E, 200}}}, {5, {{E, 500}, {E, 3000}, {E, 70}, {E, 90}}},
        {6, {{E, 500}, {E, 3000}, {E, 80}, {E, 110}}},   {8, {{E, 1500}, {E, 8000}, {E, 380}, {E, 450}}},
    };
    // The code is built from the row's game and the column: game 13's last column gives 13 x 10000
    // + 4 = 130004, met by values below 5.
    for (auto& r : rows)
        for (int k = 0; k < 4; ++k) tests_[r.game * CODES_PER_GAME + k + 1] = r.k[k];
}

// Code 10001 tests Equal 600, so 600 returns 10001, while 599 and 601 both return 0.
int DealAch::checkReach(int code, int value) const {
    auto it = tests_.find(code);
    if (it == tests_.end()) return 0;
    const Test& t = it->second;
    bool met = false;
    switch (t.op) {
        case Op::Equal:
            met = value == t.value;
            break;
        case Op::AtLeast:
            met = value >= t.value;
            break;
        case Op::Below:
            met = value < t.value;
            break;
    }
    return met ? code : 0;
}

}  // namespace zorvik
