/*
 * Spawns and removes a companion's bubble through the UI's bubble manager, while the caller keeps
 * the handle that says which bubble is current. The Show methods first take away the bubble in
 * that handle, then store the new one there, so one companion needs the same handle in every call.
 * With no UI, nothing spawns and the handle ends up empty.
 */
#include "npc/companions/CompanionBubbles.h"

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "social/records/EmoteDesc.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

BubbleManager* Bubbles() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? &ui->BubbleManager() : nullptr;
}

}  // namespace

void CompanionBubbles::Destroy(engine::Handle<BubbleUi>& current) {
    BubbleManager* bubbles = Bubbles();
    if (bubbles != nullptr && current) bubbles->DestroyBubble(current.Get());
    current = {};
}

void CompanionBubbles::Despawn(engine::Handle<BubbleUi>& current) {
    BubbleManager* bubbles = Bubbles();
    if (bubbles != nullptr && current) bubbles->DespawnAndDestroyBubble(current.Get());
    current = {};
}

void CompanionBubbles::ShowReaction(ObjView& view, engine::Handle<BubbleUi>& current, const std::string& textKey) {
    Destroy(current);
    if (BubbleManager* bubbles = Bubbles())
        current = engine::Handle<BubbleUi>(bubbles->SpawnTextBubble(&view, Loca::GetExternal(textKey), ReactionColor));
}

void CompanionBubbles::ShowEmote(ObjView& view, engine::Handle<BubbleUi>& current, int32_t emoteDescId) {
    Destroy(current);
    FrontEnd* front = FrontEnd::Instance();
    const std::shared_ptr<EmoteDesc> emote = front != nullptr ? front->DesignDB().GetById<EmoteDesc>(emoteDescId) : nullptr;
    // The old bubble is already gone here, so an unknown id or a missing front end leaves the
    // companion with no bubble.
    if (!emote) {
        engine::Debug::LogWarningFormat("Companion emote {} is no emote record; no bubble shows", emoteDescId);
        return;
    }
    if (BubbleManager* bubbles = Bubbles()) current = engine::Handle<BubbleUi>(bubbles->SpawnEmoteBubble(&view, *emote));
}

void CompanionBubbles::ShowGift(ObjView& view, engine::Handle<BubbleUi>& current) {
    // Fades the old bubble instead of removing it at once; the handle is cleared right away, so it
    // can take the new bubble meanwhile.
    Despawn(current);
    FrontEnd* front = FrontEnd::Instance();
    const auto sprites = front != nullptr ? front->VisualDB().MiscSprites() : nullptr;
    if (BubbleManager* bubbles = Bubbles())
        current = engine::Handle<BubbleUi>(bubbles->SpawnSimpleBubble(&view, sprites ? sprites->GiftIcon : nullptr));
}

}  // namespace tolvan
