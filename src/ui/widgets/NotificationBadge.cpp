/*
 * Keeps a count and turns it into a number, an exclamation mark or an icon. SetValue and
 * OnChildValueChange both change the count and pass the old one to HandleValueChanged, which
 * redraws and then posts old and new value. A parent fed with these signals through
 * OnChildValueChange can follow its children's total without visiting them. Initialize and
 * UpdateVisuals redraw without posting.
 */
#include "ui/widgets/NotificationBadge.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/ICurrentSceneOwnership.h"

namespace tolvan {

void NotificationBadge::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<NotificationBadge>("Tolvan.NotificationBadge")
            .Base<BaseUi>()
            .Field("badgeVisuals", &NotificationBadge::badgeVisuals)
            .Field("contentType", &NotificationBadge::contentType)
            .Field("visibleOnFriendFarm", &NotificationBadge::visibleOnFriendFarm)
            .Field("notificationText", &NotificationBadge::notificationText)
            .Field("notificationIcon", &NotificationBadge::notificationIcon);
        return true;
    }();
    (void)registered;
}

void NotificationBadge::SetValue(int newValue) {
    // A SearchChildren badge gets its count from signals, and a direct write would break the
    // running sum.
    if (!HasExplicitValue()) throw std::logic_error("Cannot directly change this badge's value");
    const int oldValue = value;
    value = newValue;
    HandleValueChanged(oldValue);
}

engine::Text* NotificationBadge::NotificationText() {
    if (!notificationText) {
        if (engine::Text* found = GetComponentInChildren<engine::Text>(true)) notificationText = found;
    }
    return notificationText.Get();
}

void NotificationBadge::Initialize(BadgeVisuals visuals) {
    badgeVisuals = visuals;
    UpdateVisuals();
}

void NotificationBadge::OnChildValueChange(BadgeValueChangedSignal signal) {
    const int oldValue = value;
    // Swaps the child's old share for its new one: a total of 5 with a child going from 2 to 3
    // becomes 6. A signal lost or delivered twice would leave the total off for good.
    value = value - signal.OldValue + signal.NewValue;
    HandleValueChanged(oldValue);
}

void NotificationBadge::HandleValueChanged(int oldValue) {
    // The first change passes even if the value is equal, so setting 0 on a new badge still draws
    // it and posts a signal.
    if (oldValue == value && hasFirstChanged) return;
    hasFirstChanged = true;
    UpdateVisuals();
    OnValueChanged.Post(BadgeValueChangedSignal{oldValue, value});
}

void NotificationBadge::UpdateVisuals() {
    if (gameObject() == nullptr) return;
    switch (badgeVisuals) {
        case BadgeVisuals::Number:
        case BadgeVisuals::ExclamationMark: {
            SetBadgeDisplay(badgeVisuals == BadgeVisuals::ExclamationMark ? std::string("!") : std::to_string(value));
            const ICurrentSceneOwnership* scene = ICurrentSceneOwnership::Reach("NotificationBadge");
            const bool ownScene = scene != nullptr && scene->IsMyScene();
            // A count of 3 in a scene that is not the player's own stays hidden unless
            // visibleOnFriendFarm is set; a missing scene port counts as foreign too.
            gameObject()->SetActive(value > 0 && (visibleOnFriendFarm || ownScene));
            if (notificationIcon) notificationIcon->gameObject()->SetActive(false);
            break;
        }
        // Unlike the cases above, the icon looks leave the badge object's own active state alone,
        // whatever the value.
        case BadgeVisuals::CropsIcon:
        case BadgeVisuals::GoodsIcon:
        case BadgeVisuals::MaterialsIcon:
            // The icon sprites come with the visual database's misc sprites; the template's own stays until then.
            if (notificationIcon) notificationIcon->gameObject()->SetActive(true);
            if (engine::Text* text = NotificationText()) text->gameObject()->SetActive(false);
            break;
    }
}

void NotificationBadge::SetBadgeDisplay(const std::string& text) {
    if (engine::Text* shown = NotificationText()) {
        shown->gameObject()->SetActive(true);
        shown->SetText(text);
    }
}

void NotificationBadge::SetBadgeDisplay(const engine::SpriteRef& sprite) {
    if (!notificationIcon) return;
    notificationIcon->gameObject()->SetActive(true);
    notificationIcon->SetSprite(sprite);
}

}  // namespace tolvan
