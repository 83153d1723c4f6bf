#pragma once

// What the player sees of a farmer's looks, in words for the headless display: each time a
// farmer is dressed, the parts it wears and its colours. Nothing is built while the display
// is off.

namespace tolvan {

class FarmerView;
class SkinSwapper;

class AppearanceReport {
public:
    static void Dressed(const FarmerView& farmer, const SkinSwapper& swapper);
};

}  // namespace tolvan
