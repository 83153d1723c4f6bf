/*
 * Maps a tween's linear progress to eased progress through tweeny's curves, and gives each curve a
 * printable name. Both functions are stateless switches over Ease, so a new enumerator needs a
 * case in each; without one, Evaluate treats it as linear and Name answers "?".
 */
#include "engine/animation/Easing.h"

#include <tweeny/easing.h>

namespace tolvan::engine {

float Easing::Evaluate(Ease ease, float t) {
    // The exponential curves never quite reach their ends (2^-10); the ends are exact here.
    if (t <= 0.0f) return 0.0f;
    // Together with the test above, this means the curves below see only progress strictly between
    // 0 and 1; -0.2 gives 0 and 1.3 gives 1.
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    // Each curve runs from 0.0f to 1.0f, so its result is a fraction the caller can scale to its
    // own range. At t = 0.5 InQuad gives 0.25 and OutQuad 0.75, while InExpo is still at 2^-5,
    // about 0.03.
    switch (ease) {
        case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo: return E::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo: return E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo: return E::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        // Not monotonic: it reaches the end value early and falls back several times before it
        // settles.
        case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

// The views point at string literals, so they stay valid for the whole run and may be kept.
std::string_view Easing::Name(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::OutBounce: return "OutBounce";
    }
    return "?";
}

}  // namespace tolvan::engine
