#pragma once

namespace Platform {

/// How a tween spreads its way over its time: `In` starts slowly, `Out` ends slowly.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The fraction of the way at fraction `t` of the time. Exactly 0 and 1 at the ends; between them it may overshoot.
float Eased(Ease ease, float t);

}  // namespace Platform
