/*
 * Stateless helpers for the event windows: a switch for a HUD menu, a trimmer for child lists and
 * a countdown text whose last shown second is kept by the caller.
 */
#include "economy/events/EventWindowParts.h"

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void EventWindowParts::ShowUpperRightMenu(bool shown) {
    UiManager* ui = Game::UI().Get();
    HUDMenuUi* menu = ui != nullptr ? ui->Catalogue().MenuUpperRight.NonCreateInstance().Get() : nullptr;
    if (menu != nullptr) menu->gameObject()->SetActive(shown);
}

void EventWindowParts::DestroyChildrenFrom(engine::Transform* parent, int keep) {
    if (parent == nullptr) return;
    // childCount() is read anew on each pass, so the loop ends only because the child is gone at
    // once. With 5 children and keep 2, indexes 4, 3 and 2 go.
    while (parent->childCount() > keep)
        engine::Object::DestroyImmediate(parent->GetChild(parent->childCount() - 1)->gameObject());
}

std::string EventWindowParts::TimeLeft(std::string_view key, int64_t endTime, int64_t& lastSeconds) {
    // Milliseconds become whole seconds, cut toward zero: 2999 gives 2, and both 500 and -500 give
    // 0.
    const int64_t seconds = (endTime - ServerTime::GetCurrentServerTime()) / 1000;
    if (seconds == lastSeconds) return {};
    lastSeconds = seconds;
    return LocalizableString(std::string(key), false, "timeLeft", TimeFormatter::FormatTimeString(seconds * 1000, true))
        .ToString();
}

}  // namespace tolvan
