#pragma once

// The marker on a button that says something waits there: a count, an exclamation mark or an
// icon. The owning feature sets the value; the badge decides its look and whether it shows,
// and posts every effective change so that a parent badge can add up its children.

#include <set>

#include "core/events/LocalEvent.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/BadgeValueChangedSignal.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class NotificationBadge : public BaseUi {
public:
    enum class BadgeVisuals { Number = 0, ExclamationMark = 1, CropsIcon = 2, GoodsIcon = 3, MaterialsIcon = 4 };
    enum class BadgeContentType { Explicit = 0, SearchChildren = 1 };

    BadgeVisuals badgeVisuals = BadgeVisuals::ExclamationMark;
    BadgeContentType contentType = BadgeContentType::Explicit;
    bool visibleOnFriendFarm = false;
    engine::Handle<engine::Text> notificationText;
    engine::Handle<engine::Image> notificationIcon;
    LocalEvent<BadgeValueChangedSignal> OnValueChanged;
    // Declared child badges; the badge itself never fills or reads it.
    std::set<NotificationBadge*> children;

    static void RegisterType();

    int Value() const { return value; }
    // Only for explicit badges; a badge that follows its children throws.
    void SetValue(int newValue);
    bool HasExplicitValue() const { return contentType == BadgeContentType::Explicit; }
    // The text set in the template, else the first text below the badge.
    engine::Text* NotificationText();
    BadgeVisuals GetBadgeVisuals() const { return badgeVisuals; }
    void Initialize(BadgeVisuals visuals);
    void OnChildValueChange(BadgeValueChangedSignal signal);
    void UpdateVisuals();
    void SetBadgeDisplay(const std::string& text);
    void SetBadgeDisplay(const engine::SpriteRef& sprite);

private:
    void HandleValueChanged(int oldValue);

    int value = 0;
    bool hasFirstChanged = false;
};

}  // namespace tolvan
