#include <engine/Tween.h>

namespace engine {

namespace {
// Back easings overshoot by about a tenth of the distance before settling.
constexpr double kOvershoot = 1.70158;

double backIn(double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
}  // namespace

double ease(Ease e, double t) {
    if (t == 0 || t == 1) return t;  // exact ends, whatever rounding the formula has
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return t * (2 - t);
        case Ease::QuadInOut:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::BackIn:
            return backIn(t);
        case Ease::BackOut:
            return 1 - backIn(1 - t);
        case Ease::BackInOut:
            return t < 0.5 ? backIn(2 * t) / 2 : 1 - backIn(2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace engine
