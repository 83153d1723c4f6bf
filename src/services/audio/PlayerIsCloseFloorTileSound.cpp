/*
 * Plays one of the tile's sounds flat when its animation is switched on. The choice is random but
 * seeded from the tile's position, so a tile that stays in place gets the same sound each time
 * while its list is unchanged.
 */
#include "services/audio/PlayerIsCloseFloorTileSound.h"

#include <cmath>
#include <limits>

#include "core/Game.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioManager.h"

namespace tolvan {

namespace {

// The integer part of x × z, saturated: a tile far out must not overflow the seed.
std::int32_t TileSeed(const engine::Vector3& position) {
    // At x 2.5 and z 3 the product 7.5 gives seed 7. Tiles with x and z swapped share a seed.
    const float product = std::trunc(position.x * position.z);
    // NaN would fail both range checks below and reach the cast, whose result would be undefined.
    if (!std::isfinite(product)) return 0;
    // The limit rounds up to 2147483648 as a float, so equality must saturate too.
    if (product >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (product <= static_cast<float>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(product);
}

}  // namespace

void PlayerIsCloseFloorTileSound::OnAnimToggled(bool isEnabled) {
    if (!isEnabled || audioEvents.empty()) return;
    // This reseeds the generator itself, so later draws from it continue from the tile's seed.
    engine::Random::InitState(TileSeed(transform()->position()));
    const int index = engine::Random::Range(0, static_cast<int>(audioEvents.size()));
    if (AudioManager* audio = Game::AUDIO()) audio->Play(audioEvents[static_cast<std::size_t>(index)]);
}

void PlayerIsCloseFloorTileSound::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<PlayerIsCloseFloorTileSound>("Tolvan.PlayerIsCloseFloorTileSound")
            .Base<engine::Component>()
            .Field("_comment", &PlayerIsCloseFloorTileSound::_comment)
            .FieldWith("audioEvents", AudioEventListField(&PlayerIsCloseFloorTileSound::audioEvents));
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
