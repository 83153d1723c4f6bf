/*
 * Creates the bubbles shown over world objects, keeps a list of them and takes them down again.
 * The spawn methods pass through Spawn, which instantiates a template under the UI's fade
 * container, registers the bubble, sets its mode and hands it a behaviour; the caller then fills
 * in the content. Each may return null, for instance when there is no UI manager. Removal takes a
 * bubble off the list before destroying it, while Clear drops the whole list at once. The list
 * holds handles, so a bubble destroyed elsewhere leaves a dead entry that readers skip and Forget
 * sweeps out.
 */
#include "ui/bubbles/BubbleManager.h"

#include <algorithm>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "social/records/EmoteDesc.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/EmoticonBubbleBehaviour.h"
#include "ui/bubbles/EnergyBubbleBehaviour.h"
#include "ui/bubbles/QuickNotifyBubbleBehaviour.h"
#include "ui/bubbles/SimpleBubbleBehaviour.h"
#include "ui/bubbles/WidgetEnergyBubbleUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/views/ObjView.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Null when there is no UI manager or the template is empty; the spawn methods pass that null on
// to their callers.
BubbleUi* CreateInFade(const engine::Template& prototype) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr || prototype.empty()) return nullptr;
    return ui->CreateChildWithFade<BubbleUi>(prototype);
}

// Yields an empty sprite when the visual database or its sprite set is not there, so the aggro
// bubble is still created, just without its mark.
engine::SpriteRef ExclamationMark() {
    VisualDB* visualDb = BaseUi::GetVisualDb();
    const auto misc = visualDb != nullptr ? visualDb->MiscSprites() : nullptr;
    return misc != nullptr ? misc->ExclamationMark : nullptr;
}

}  // namespace

BubbleUi* BubbleManager::InstantiateBubble() {
    BubbleUi* bubble = CreateInFade(TOLVAN_UI_PREFAB(Bubbles, BubbleUi));
    RegisterBubble(bubble);
    return bubble;
}

BubbleUi* BubbleManager::InstantiateSpeechBubble() {
    BubbleUi* bubble = CreateInFade(TOLVAN_UI_PREFAB(Bubbles, SpeechBubbleUi));
    RegisterBubble(bubble);
    return bubble;
}

// Ignores null, so a failed creation leaves no entry. The kind is a placeholder that Spawn
// replaces; bubbles instantiated directly keep it.
void BubbleManager::RegisterBubble(BubbleUi* bubble) {
    if (bubble != nullptr) registeredBubbleUis.push_back({engine::Handle<BubbleUi>(bubble), "bubble"});
}

BubbleUi* BubbleManager::Spawn(bool speech, ObjView* view, std::shared_ptr<BubbleBehaviourBase> behaviour,
                               BubbleContent content, BubbleBackground background, const char* kind) {
    BubbleUi* bubble = speech ? InstantiateSpeechBubble() : InstantiateBubble();
    if (bubble == nullptr) return nullptr;
    // The last entry is the bubble just created, because InstantiateBubble and
    // InstantiateSpeechBubble append it when it is not null. The null check above must stay in
    // front: after a failed creation, back() would be another bubble's entry or, on an empty list,
    // undefined.
    registeredBubbleUis.back().kind = kind;
    bubble->SetMode(content, background);
    // The behaviour is moved in and so belongs to the bubble from here on; each spawn makes a new
    // one, as it carries the state of a single bubble.
    bubble->Init(std::move(behaviour), view);
    return bubble;
}

BubbleUi* BubbleManager::SpawnTextBubble(ObjView* view, const std::string& localizedText, const engine::Color& color) {
    BubbleUi* bubble = Spawn(false, view, std::make_shared<QuickNotifyBubbleBehaviour>(), BubbleContent::Text,
                             BubbleBackground::Round, "text");
    if (bubble != nullptr) bubble->SetContent(localizedText, color);
    return bubble;
}

BubbleUi* BubbleManager::SpawnSpeechBubble(ObjView* view, const std::string& localizedText) {
    BubbleUi* bubble = Spawn(true, view, std::make_shared<SimpleBubbleBehaviour>(), BubbleContent::Text,
                             BubbleBackground::Round, "speech");
    if (bubble != nullptr) bubble->SetContent(localizedText);
    return bubble;
}

BubbleUi* BubbleManager::SpawnNpcQuestBubble(ObjView* view) {
    // Checked before anything is created, so a missing factory leaves no half-made bubble on the
    // list. The content is not set here.
    const auto& make = NpcQuestBubbleBehaviour();
    if (!make) {
        engine::Debug::LogError("BubbleManager: no NPC quest bubble behaviour is installed");
        return nullptr;
    }
    return Spawn(false, view, make(), BubbleContent::Sprite, BubbleBackground::Round, "npc quest");
}

// Returns the slot itself by reference: assigning to it installs the factory, which is then called
// once per quest bubble. It is shared by the whole program and starts empty.
std::function<std::shared_ptr<BubbleBehaviourBase>()>& BubbleManager::NpcQuestBubbleBehaviour() {
    static std::function<std::shared_ptr<BubbleBehaviourBase>()> make;
    return make;
}

BubbleUi* BubbleManager::SpawnSimpleBubble(ObjView* view, const engine::SpriteRef& iconSprite) {
    BubbleUi* bubble = Spawn(false, view, std::make_shared<SimpleBubbleBehaviour>(), BubbleContent::Sprite,
                             BubbleBackground::Round, "simple");
    if (bubble != nullptr) bubble->SetContent(iconSprite);
    return bubble;
}

BubbleUi* BubbleManager::SpawnSimpleNotifyBubble(ObjView* view, const engine::SpriteRef& iconSprite) {
    BubbleUi* bubble = Spawn(false, view, std::make_shared<QuickNotifyBubbleBehaviour>(), BubbleContent::Sprite,
                             BubbleBackground::Round, "notify");
    if (bubble != nullptr) bubble->SetContent(iconSprite);
    return bubble;
}

BubbleUi* BubbleManager::SpawnEnergyBubble(ObjView* view, int32_t cost) {
    BubbleUi* bubble = Spawn(false, view, std::make_shared<EnergyBubbleBehaviour>(), BubbleContent::Text,
                             BubbleBackground::Round, "energy");
    if (bubble == nullptr) return nullptr;
    auto* widget = bubble->GetComponent<WidgetEnergyBubbleUi>();
    // Reuses a widget the template already carries and adds one only if there is none, so the
    // bubble does not end up with two.
    if (widget == nullptr) widget = bubble->gameObject()->AddComponent<WidgetEnergyBubbleUi>();
    widget->Init();
    widget->SetEnergyCostText(cost);
    return bubble;
}

BubbleUi* BubbleManager::SpawnSquareBorderedNotifyBubble(ObjView* view, const engine::SpriteRef& iconSprite,
                                                         bool showErrorImage) {
    // The icon is handed over twice below, once as plain content and once for the square layout;
    // the lock variant sets only its own layout.
    BubbleUi* bubble = Spawn(false, view, std::make_shared<QuickNotifyBubbleBehaviour>(), BubbleContent::Sprite,
                             BubbleBackground::RectangularBordered, "square notify");
    if (bubble == nullptr) return nullptr;
    bubble->SetContent(iconSprite);
    bubble->SetSquareContent(iconSprite, showErrorImage);
    return bubble;
}

BubbleUi* BubbleManager::SpawnSquareBorderedLockNotifyBubble(ObjView* view, const engine::SpriteRef& iconSprite,
                                                             bool showErrorImage) {
    BubbleUi* bubble = Spawn(false, view, std::make_shared<QuickNotifyBubbleBehaviour>(), BubbleContent::Sprite,
                             BubbleBackground::RectangularBordered, "lock notify");
    if (bubble != nullptr) bubble->SetSquareLockContent(iconSprite, showErrorImage);
    return bubble;
}

BubbleUi* BubbleManager::SpawnObjectInteractionNotifyBubble(ObjView* view, const engine::SpriteRef& iconSprite,
                                                            bool renderShapeOnly) {
    return SpawnObjectInteractionBubble(view, iconSprite, renderShapeOnly, false);
}

BubbleUi* BubbleManager::SpawnObjectInteractionPermanentBubble(ObjView* view, const engine::SpriteRef& iconSprite,
                                                               bool renderShapeOnly) {
    return SpawnObjectInteractionBubble(view, iconSprite, renderShapeOnly, true);
}

BubbleUi* BubbleManager::SpawnObjectInteractionBubble(ObjView* view, const engine::SpriteRef& iconSprite,
                                                      bool renderShapeOnly, bool isPermanent) {
    // Declared with the base type first, since the two make_shared results have different types
    // that a conditional expression could not combine.
    std::shared_ptr<BubbleBehaviourBase> behaviour;
    if (isPermanent) behaviour = std::make_shared<SimpleBubbleBehaviour>();
    else behaviour = std::make_shared<QuickNotifyBubbleBehaviour>();
    BubbleUi* bubble =
        Spawn(false, view, std::move(behaviour), renderShapeOnly ? BubbleContent::SpriteShape : BubbleContent::Sprite,
              BubbleBackground::Rectangular, isPermanent ? "interaction" : "interaction notify");
    if (bubble != nullptr) bubble->SetContent(iconSprite);
    return bubble;
}

// A prefab takes precedence over a sprite when the description has both. With neither, the result
// is still a registered bubble, but one without mode, behaviour or content, so a non-null return
// does not prove that the emote is shown.
BubbleUi* BubbleManager::SpawnEmoteBubble(ObjView* view, const EmoteDesc& emoteDesc) {
    const bool hasPrefab = !emoteDesc.EmotePrefab.empty();
    if (!hasPrefab && !emoteDesc.EmoteSprite) {
        engine::Debug::LogError("Cannot properly create emote bubble for " + emoteDesc.name +
                                ", no sprite or prefab defined.");
        // Without a target it goes by itself in the next frame.
        return InstantiateBubble();
    }
    BubbleUi* bubble =
        Spawn(false, view, std::make_shared<EmoticonBubbleBehaviour>(emoteDesc.id),
              hasPrefab ? BubbleContent::Prefab : BubbleContent::Sprite, BubbleBackground::Round, "emote");
    if (bubble == nullptr) return nullptr;
    if (hasPrefab) bubble->SetContent(emoteDesc.EmotePrefab);
    else bubble->SetContent(emoteDesc.EmoteSprite);
    return bubble;
}

BubbleUi* BubbleManager::SpawnAggroBubble(ObjView* view) {
    BubbleUi* bubble = Spawn(false, view, std::make_shared<QuickNotifyBubbleBehaviour>(), BubbleContent::Sprite,
                             BubbleBackground::Danger, "aggro");
    if (bubble == nullptr) return nullptr;
    bubble->SetSize(AggroBubbleSize);
    bubble->SwitchToDangerController();
    bubble->SetContent(ExclamationMark());
    return bubble;
}

BubbleUi* BubbleManager::SpawnGeneratedIconBubble(ObjView* view, BubbleDisplayMode displayMode) {
    BubbleUi* bubble = Spawn(false, view, std::make_shared<SimpleBubbleBehaviour>(), BubbleContent::Sprite,
                             BubbleBackground::Round, "generated");
    if (bubble == nullptr) return nullptr;
    // Without a view there is nothing to take a picture of, so the content stays unset, but the
    // display mode below is applied all the same.
    if (view != nullptr) bubble->SetContent(GeneratedIcon(*view));
    bubble->SetDisplayMode(displayMode);
    return bubble;
}

// Looks in the cache, then for the description's override icon, and takes a snapshot only as the
// last resort. The cache key is the description id alone: if two views share id 7, the second gets
// the icon made for the first, even if they look different.
engine::SpriteRef BubbleManager::GeneratedIcon(ObjView& view) {
    const int32_t descId = view.DescId();
    // A view without a description is neither looked up nor stored, so its icon is made anew on
    // each call.
    if (view.ObjDesc)
        if (const auto cached = iconCache.find(descId); cached != iconCache.end()) return cached->second;
    engine::SpriteRef sprite;
    if (const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(view.ObjDesc.get()))
        sprite = spawnable->OverrideIcon;
    if (!sprite) {
        const bool head = dynamic_cast<const FarmerView*>(&view) != nullptr;
        sprite = UiUtils::CreateIconFromCopy(view.gameObject(), GeneratedIconSize, GeneratedIconSize,
                                             head ? IconSnapshotMode::CharacterHead : IconSnapshotMode::WholeObject);
    }
    // Override icons are stored too, and so is an empty sprite from a failed snapshot, which is
    // then not tried again for this id.
    if (view.ObjDesc) iconCache[descId] = sprite;
    return sprite;
}

// Sweeps out dead entries along with the given bubble; with null it only does the sweep.
void BubbleManager::Forget(const BubbleUi* bubble) {
    std::erase_if(registeredBubbleUis, [bubble](const Registered& entry) {
        const BubbleUi* live = entry.bubble.Get();
        return live == nullptr || live == bubble;
    });
}

void BubbleManager::DestroyBubble(BubbleUi* bubble) {
    Forget(bubble);
    if (bubble == nullptr) return;
    // Listeners run after the bubble has left the list, so they no longer find it in Bubbles().
    // They may request the destruction themselves, which is why the flag is read only afterwards.
    bubble->FireOnDestroy();
    if (!bubble->gameObject()->IsDestroyRequested()) engine::Object::Destroy(bubble->gameObject());
}

// The bubble leaves the list at once although its object lives on for the delay. During that time
// Bubbles() and Summary() leave it out and Clear does not reach it. The warning also covers a
// bubble whose destruction was already requested.
void BubbleManager::DestroyBubble(BubbleUi* bubble, float delaySeconds) {
    Forget(bubble);
    if (bubble != nullptr) bubble->FireOnDestroy();
    if (bubble == nullptr || bubble->gameObject()->IsDestroyRequested()) {
        engine::Debug::LogWarning("DestroyBubble(): Bubble is null?");
        return;
    }
    engine::Object::Destroy(bubble->gameObject(), delaySeconds);
}

// Hide comes first so that the bubble has DespawnSeconds to disappear before its object is
// destroyed.
void BubbleManager::DespawnAndDestroyBubble(BubbleUi* bubble) {
    if (bubble != nullptr) bubble->Hide();
    DestroyBubble(bubble, DespawnSeconds);
}

// Here the delay is the wait before hiding starts, so the object goes after delaySeconds plus
// DespawnSeconds. Until then the bubble stays registered. Without a UI manager nothing is
// scheduled and the bubble stays.
void BubbleManager::DespawnAndDestroyBubble(BubbleUi* bubble, float delaySeconds) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->AddTimeDelayedAction(
        [this, alive = engine::Handle<BubbleUi>(bubble)] {
            // The bubble may have been destroyed during the wait; the handle then yields null and
            // the action does nothing.
            if (BubbleUi* still = alive.Get()) DespawnAndDestroyBubble(still);
        },
        delaySeconds, true);
}

// Hides nothing itself: it only names the element that the fade container keeps visible. Null
// returns early and leaves the earlier choice in place.
void BubbleManager::HideAllBubblesExcept(BubbleUi* bubble) {
    if (bubble == nullptr) return;
    if (UiManager* ui = Game::UI().Get())
        if (UiFadeContainer* fade = ui->FadeContainer.Get()) fade->SetAlwaysVisibleElement(bubble->transform());
}

void BubbleManager::Clear() {
    // The list is moved to a local first, so that a Forget called during destruction cannot change
    // the vector being walked. A moved-from vector has no guaranteed content, hence the explicit
    // clear. FireOnDestroy is not called here, unlike in DestroyBubble.
    std::vector<Registered> bubbles = std::move(registeredBubbleUis);
    registeredBubbleUis.clear();
    for (const Registered& entry : bubbles)
        if (BubbleUi* bubble = entry.bubble.Get()) engine::Object::Destroy(bubble->gameObject());
}

// The pointers are a snapshot in order of creation and do not keep the bubbles alive; don't hold
// them across frames.
std::vector<BubbleUi*> BubbleManager::Bubbles() const {
    std::vector<BubbleUi*> live;
    for (const Registered& entry : registeredBubbleUis)
        if (BubbleUi* bubble = entry.bubble.Get()) live.push_back(bubble);
    return live;
}

// Lists the shown bubbles in one line, such as "text over Oak (Hello), emote over nothing". The
// part in brackets is left out when Describe returns an empty string, and the result is empty when
// no bubble is shown.
std::string BubbleManager::Summary() const {
    std::string summary;
    for (const Registered& entry : registeredBubbleUis) {
        const BubbleUi* bubble = entry.bubble.Get();
        if (bubble == nullptr || !bubble->IsShown()) continue;
        const ObjView* view = bubble->OwnerObjView();
        if (!summary.empty()) summary += ", ";
        summary += entry.kind + " over " + (view != nullptr ? view->gameObject()->name() : std::string("nothing"));
        if (const std::string shows = bubble->Describe(); !shows.empty()) summary += " (" + shows + ")";
    }
    return summary;
}

}  // namespace tolvan
