#pragma once
// Easing curves: map linear progress t in [0, 1] to eased progress.
// Every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween lands on its
// end value bit for bit. The back curves overshoot in between (below 0 or above 1).

#include <cstdint>
#include <functional>

namespace engine::anim {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// A curve given as data (an editor curve, a spring): t in [0, 1] to eased progress.
using EaseCurve = std::function<double(double)>;

double Evaluate(Ease ease, double t);

}  // namespace engine::anim
