#pragma once

// The one factory and registry of world bubbles. Feature code asks for a bubble of a kind
// over an object's view, keeps it, and later destroys it here; the window manager clears
// every bubble on scene change.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "ui/bubbles/BubbleTypes.h"

namespace tolvan {

class BubbleBehaviourBase;
class BubbleUi;
class EmoteDesc;
class ObjView;

class BubbleManager {
public:
    // How long a disappearing bubble lingers before it is destroyed.
    static constexpr float DespawnSeconds = 5.0f;
    static constexpr float AggroBubbleSize = 1.35f;
    static constexpr int GeneratedIconSize = 124;

    BubbleUi* SpawnTextBubble(ObjView* view, const std::string& localizedText, const engine::Color& color);
    BubbleUi* SpawnSpeechBubble(ObjView* view, const std::string& localizedText);
    BubbleUi* SpawnSimpleBubble(ObjView* view, const engine::SpriteRef& iconSprite);
    BubbleUi* SpawnSimpleNotifyBubble(ObjView* view, const engine::SpriteRef& iconSprite);
    BubbleUi* SpawnSquareBorderedNotifyBubble(ObjView* view, const engine::SpriteRef& iconSprite, bool showErrorImage);
    BubbleUi* SpawnSquareBorderedLockNotifyBubble(ObjView* view, const engine::SpriteRef& iconSprite,
                                                  bool showErrorImage);
    BubbleUi* SpawnObjectInteractionNotifyBubble(ObjView* view, const engine::SpriteRef& iconSprite,
                                                 bool renderShapeOnly);
    BubbleUi* SpawnObjectInteractionPermanentBubble(ObjView* view, const engine::SpriteRef& iconSprite,
                                                    bool renderShapeOnly);
    BubbleUi* SpawnObjectInteractionBubble(ObjView* view, const engine::SpriteRef& iconSprite, bool renderShapeOnly,
                                           bool isPermanent);
    BubbleUi* SpawnEmoteBubble(ObjView* view, const EmoteDesc& emoteDesc);
    BubbleUi* SpawnAggroBubble(ObjView* view);
    // The quest bubble over an NPC, its icon kept by the behaviour the NPC feature installs.
    BubbleUi* SpawnNpcQuestBubble(ObjView* view);
    static std::function<std::shared_ptr<BubbleBehaviourBase>()>& NpcQuestBubbleBehaviour();
    // The energy-cost bubble over a harvestable, with its cost widget set to `cost`.
    BubbleUi* SpawnEnergyBubble(ObjView* view, int32_t cost);
    BubbleUi* SpawnGeneratedIconBubble(ObjView* view, BubbleDisplayMode displayMode);

    void RegisterBubble(BubbleUi* bubble);
    BubbleUi* InstantiateBubble();
    BubbleUi* InstantiateSpeechBubble();
    void DestroyBubble(BubbleUi* bubble);
    void DestroyBubble(BubbleUi* bubble, float delaySeconds);
    void DespawnAndDestroyBubble(BubbleUi* bubble);
    void DespawnAndDestroyBubble(BubbleUi* bubble, float delaySeconds);
    void HideAllBubblesExcept(BubbleUi* bubble);
    void Clear();

    // The live registered bubbles, oldest first.
    std::vector<BubbleUi*> Bubbles() const;
    std::size_t CachedIcons() const { return iconCache.size(); }
    // One "<kind> over <object>" entry a live bubble, for the headless display.
    std::string Summary() const;

private:
    BubbleUi* Spawn(bool speech, ObjView* view, std::shared_ptr<BubbleBehaviourBase> behaviour, BubbleContent content,
                    BubbleBackground background, const char* kind);
    void Forget(const BubbleUi* bubble);
    engine::SpriteRef GeneratedIcon(ObjView& view);

    struct Registered {
        engine::Handle<BubbleUi> bubble;
        std::string kind;
    };
    std::vector<Registered> registeredBubbleUis;
    std::unordered_map<int32_t, engine::SpriteRef> iconCache;
};

}  // namespace tolvan
