#include "client/Features.h"

#include "avatars/AvatarsFeature.h"
#include "buildings/BuildingsFeature.h"
#include "economy/EconomyFeature.h"
#include "minigames/MinigamesFeature.h"
#include "net/NetFeature.h"
#include "npc/NpcFeature.h"
#include "orders/OrdersFeature.h"
#include "production/ProductionFeature.h"
#include "quests/QuestsFeature.h"
#include "render/RenderFeature.h"
#include "services/ServicesFeature.h"
#include "social/SocialFeature.h"
#include "tutorial/TutorialFeature.h"
#include "ui/UiFeature.h"
#include "world/WorldFeature.h"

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
    {"quests", &RegisterQuests},
    {"orders", &RegisterOrders},
    {"social", &RegisterSocial},
    {"tutorial", &RegisterTutorial},
    {"minigames", &RegisterMinigames},
};
// clang-format on

}  // namespace

std::span<const FeatureEntry> Features() { return kFeatures; }

void InstallFeatures(FeatureRegistry& registry) {
    if (!registry.Features().empty()) return;
    for (const FeatureEntry& feature : kFeatures) {
        registry.BeginFeature(feature.Name);
        feature.Register(registry);
        registry.EndFeature();
    }
}

}  // namespace tolvan
