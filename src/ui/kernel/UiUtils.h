#pragma once

// Small stateless helpers of the user interface, and the icon family: pictures of 3D models
// taken with a snapshot rig (SnapshotSetup) into an off-screen texture, centred and zoomed on
// their drawn pixels, kept in two bounded sprite caches.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/ExtensionMethods.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Sprite.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "ui/kernel/GameObjectSpriteCache.h"
#include "ui/kernel/IconSnapshotMode.h"
#include "ui/kernel/SwapperSpriteCache.h"

namespace tolvan::engine {
class Animator;
class Camera;
class PointerEventData;
class RectTransform;
class Texture2D;
}  // namespace tolvan::engine

namespace tolvan {

class ObjView;
class RewardData;
struct RewardPosition;

// The snapshot rig templates of the visual database (each carries a SnapshotSetup).
struct IconSnapshotSetups {
    engine::Handle<engine::GameObject> CharacterHeadSetup;
    engine::Handle<engine::GameObject> WholeObjectSetup;
    engine::Handle<engine::GameObject> BuildingSetup;
    engine::Handle<engine::GameObject> CompanionSetup;
};

// The transparent margins of a picture in pixels; rows count from the bottom.
struct PictureBorders {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const PictureBorders&) const = default;
};

class UiUtils {
public:
    using PointerAction = std::function<void(engine::PointerEventData*)>;

    // Event-trigger entries whose one listener calls the action. A click that ends a drag is
    // no click; drag and drop hand over nullptr when the event carries no pointer data.
    static engine::EventTrigger::Entry SimplePointerEnterEvent(PointerAction action);
    static engine::EventTrigger::Entry SimplePointerExitEvent(PointerAction action);
    static engine::EventTrigger::Entry SimplePointerDownEvent(std::function<void()> action);
    static engine::EventTrigger::Entry SimplePointerClickEvent(std::function<void()> action);
    static engine::EventTrigger::Entry DragEvent(PointerAction action);
    static engine::EventTrigger::Entry DropEvent(PointerAction action);

    // "RRGGBB", upper case; alpha is left out.
    static std::string ColorToHex(const engine::Color32& color);
    // The first six hexadecimal digits as red, green and blue, fully opaque; nothing when the
    // text does not begin with six of them (design data that is broken is logged).
    static std::optional<engine::Color32> HexToColor(std::string_view text);
    static engine::Color SetAlpha(engine::Color color, float a) {
        color.a = a;
        return color;
    }

    // The rectangle's world corners (bottom-left, top-left, top-right, bottom-right) over the
    // screen size: viewport coordinates for a screen-space canvas.
    static void GetViewportCornersBLTLTRBR(const engine::RectTransform& rect, std::array<engine::Vector3, 4>& corners,
                                           const engine::Camera* camera = nullptr);
    // Anchors the rectangle at a viewport point.
    static void SetPosViewport(engine::RectTransform& rect, const engine::Vector2& viewportPoint);
    // The last camera that draws layer 13 (FullscreenUI), else the last that draws layer 5 (UI).
    static engine::Camera* FindDominantUiCam();
    static engine::Vector2 GetCanvasSpaceCoordinatesFromWorldSpace(const engine::Camera& worldCamera,
                                                                   const engine::RectTransform& parent,
                                                                   const engine::Vector3& worldPosition);
    static engine::Vector2 GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(const engine::Camera& worldCamera,
                                                                              const engine::RectTransform& parent,
                                                                              const engine::Vector3& worldPosition,
                                                                              float yOffset);
    static engine::Vector2 GetCanvasSpaceCoordinatesFromUiElement(const engine::RectTransform& parent,
                                                                  const engine::Vector3& uiPosition);

    // What a reward's start knows of view kinds above the interface; the client fills them in
    // at start-up. An empty one answers "not that kind".
    struct RewardOriginViews {
        // The collectable-goods icon of a production building; nothing for other views.
        std::function<std::optional<engine::Vector3>(ObjView&)> CollectableGoodsIcon;
        std::function<bool(ObjView&)> IsPlot;
        // The own farmer's off-screen marker while it shows.
        std::function<std::optional<engine::Vector3>()> VisiblePlayerBubble;
    };
    static RewardOriginViews& rewardOriginViews();

    // A reward of a slot whose source the open reward window reports active.
    static bool IsUiReward(const RewardData& reward);
    // Where a reward's flying icon starts: its window slot's anchor, else its source object,
    // else (a slot whose anchor is gone) the screen's centre.
    static RewardPosition GetRewardSpawnPosition(const RewardData& reward);
    // The object's view, or the own farmer when it is not in the scene; a production
    // building's goods icon; the farmer's marker while it shows and the source is no plot.
    static RewardPosition GetIconSpawnWorldPositionFromSourceObjectId(int32_t sourceObjectId);

    // One entry of a list of possible rewards: its picture and its localized name.
    struct RewardPoolContentEntry {
        engine::SpriteRef icon;
        std::string text;
    };
    // The possible contents of the reward pools, in order: the pools' single entries one by
    // one (duplicates kept), then each category of their grouped entries once, first desc
    // of a category winning. Unknown pools and descs are reported by the design database.
    static std::vector<RewardPoolContentEntry> GetRewardPoolContent(const std::vector<int32_t>& rewardPoolDescIds);

    // Empties the container and lists the pools' possible contents in it, an entry each
    // from the template, filled through the two setters.
    template <typename T>
    static void DisplayRewardPoolContent(const std::vector<int32_t>& rewardPoolDescIds,
                                         const engine::Template& entryPrefab, engine::Transform* entryContainer,
                                         const std::function<void(T&, engine::SpriteRef)>& setIcon,
                                         const std::function<void(T&, const std::string&)>& setText) {
        if (entryContainer == nullptr) return;
        ExtensionMethods::DestroyChildren(entryContainer);
        for (const RewardPoolContentEntry& entry : GetRewardPoolContent(rewardPoolDescIds))
            AddRewardPoolContentEntry<T>(entry.icon, entry.text, entryPrefab, entryContainer, setIcon, setText);
    }
    template <typename T>
    static void AddRewardPoolContentEntry(engine::SpriteRef icon, const std::string& text,
                                          const engine::Template& entryPrefab, engine::Transform* entryContainer,
                                          const std::function<void(T&, engine::SpriteRef)>& setIcon,
                                          const std::function<void(T&, const std::string&)>& setText) {
        engine::GameObject* made = engine::Object::Instantiate(entryPrefab, entryContainer);
        T* entry = made != nullptr ? made->GetComponent<T>() : nullptr;
        if (entry == nullptr) return;
        if (setIcon) setIcon(*entry, std::move(icon));
        if (setText) setText(*entry, text);
    }

    // A localized countdown: days, hours, minutes or seconds key by the largest non-zero unit.
    static std::string GetCountdownFromSecondsLeft(std::int64_t secondsLeft);

    // Far below the playable world, so the scene's cameras never see a snapshot.
    static inline const engine::Vector3 GeneralRenderPosition{0, -10000, 0};
    static inline const engine::Vector3 PrivateRenderPosition{0, -20000, 0};
    static inline const engine::Vector3 GeneralGarbageDumpPosition{0, -40000, 0};

    static void SetSnapshotSetups(IconSnapshotSetups setups);
    static const IconSnapshotSetups& snapshotSetups();
    static GameObjectSpriteCache& gameObjectCache();
    static SwapperSpriteCache& swapperCache();

    // Margins around the pixels whose alpha is above zero: left = first drawn column,
    // right = width - last drawn column, top = height - last drawn row, bottom = first drawn
    // row. Nothing for a picture without a drawn pixel, which has nothing to frame.
    static std::optional<PictureBorders> CalcBorders(const engine::Texture2D& texture);
    // The whole texture, pivot at its centre, 100 pixels a unit.
    static engine::SpriteRef TexToSprite(std::shared_ptr<engine::Texture2D> texture);

    // Photographs a scene object and leaves it as it was. Not cached.
    static engine::SpriteRef CreateIconFromInstance(engine::GameObject* object, int pxWidth, int pxHeight,
                                                    IconSnapshotMode mode, IconSnapshotAlignment alignment);
    // A cached icon of a template, optionally dressed with an appearance.
    static engine::SpriteRef CreateIconFromCopy(const engine::GameObject* source, int pxWidth, int pxHeight,
                                                IconSnapshotMode mode,
                                                const protocol::CharacterPartSelectionModule* selection = nullptr);
    // A scene object's view: an NPC dressed in its appearance and a farmer as he stands (both
    // rendered every time), a quest object in the look of its window state, anything else
    // as the object's cached copy.
    static engine::SpriteRef CreateIconFromCopy(ObjView& view, int pxWidth, int pxHeight, IconSnapshotMode mode);
    // One render of a copy of a template in a rig, without framing. Not cached.
    static engine::SpriteRef CreateIconPrivate(const engine::GameObject* source, int pxWidth, int pxHeight,
                                               const engine::GameObject* setupTemplate, float scale,
                                               float heightOffset);
    static engine::SpriteRef CreateIconFromCompanion(const engine::GameObject* companion, int pxWidth, int pxHeight);
    // A cached portrait of the farmer model dressed in the appearance, undressed without one
    // (friend and account portraits); none without the farmer record's model.
    static engine::SpriteRef CreateIconFromPartSelection(int pxWidth, int pxHeight, IconSnapshotMode mode,
                                                         const protocol::CharacterPartSelectionModule* selection);
    // A freshly dressed character still stands in its bind pose; a rebind and a tenth of a
    // second of animation put it into its first pose before a snapshot.
    static void SwapperTPoseFix(engine::Animator* animator);
};

}  // namespace tolvan
