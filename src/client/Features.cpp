/*
 * Holds the table that ties each feature name to its registration function and runs it against a
 * registry. InstallFeatures walks the rows from top to bottom, so row order is registration order
 * and a new feature joins by adding its row.
 */
#include "client/Features.h"

#include "avatars/feature/AvatarsFeature.h"
#include "buildings/feature/BuildingsFeature.h"
#include "creatures/feature/CreaturesFeature.h"
#include "debug/feature/DebugFeature.h"
#include "economy/feature/EconomyFeature.h"
#include "minigames/feature/MinigamesFeature.h"
#include "net/feature/NetFeature.h"
#include "npc/feature/NpcFeature.h"
#include "orders/feature/OrdersFeature.h"
#include "production/feature/ProductionFeature.h"
#include "quests/feature/QuestsFeature.h"
#include "render/feature/RenderFeature.h"
#include "services/feature/ServicesFeature.h"
#include "social/feature/SocialFeature.h"
#include "tutorial/feature/TutorialFeature.h"
#include "ui/feature/UiFeature.h"
#include "world/feature/WorldFeature.h"

namespace tolvan {

namespace {

// clang-format off
constexpr FeatureEntry kFeatures[] = {
    {"net", &RegisterNet},
    {"world", &RegisterWorld},
    {"services", &RegisterServices},
    {"ui", &RegisterUi},
    {"render", &RegisterRender},
    {"avatars", &RegisterAvatars},
    {"economy", &RegisterEconomy},
    {"buildings", &RegisterBuildings},
    {"production", &RegisterProduction},
    {"npc", &RegisterNpc},
    {"creatures", &RegisterCreatures},
    {"quests", &RegisterQuests},
    {"orders", &RegisterOrders},
    {"social", &RegisterSocial},
    {"tutorial", &RegisterTutorial},
    {"minigames", &RegisterMinigames},
    {"debug", &RegisterDebug},
};
// clang-format on

}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const FeatureEntry> Features() { return kFeatures; }

void InstallFeatures(FeatureRegistry& registry) {
    // A registry that already lists features is left untouched, so both the client's start and
    // RegisterClientTypes can call this without registering anything twice.
    if (!registry.Features().empty()) return;
    for (const FeatureEntry& feature : kFeatures) {
        // Each registration runs between its own Begin and End call, so these must stay paired
        // around it.
        registry.BeginFeature(feature.Name);
        feature.Register(registry);
        registry.EndFeature();
    }
}

}  // namespace tolvan
