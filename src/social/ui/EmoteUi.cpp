/*
 * Binds an emote record to an icon and turns presses on that icon into a tooltip and a played
 * emote. SetEmote looks the record up and subscribes to the icon's pointer events. Pressing down
 * opens the description; releasing plays the emote unless the finger was dragging, then closes the
 * tooltip.
 */
#include "social/ui/EmoteUi.h"

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "protocol/EmoteRequestModule.h"
#include "services/analytics/Tracking.h"
#include "social/records/EmoteDesc.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/tooltips/TooltipArchetypes.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void EmoteUi::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        PointerEventsTrigger::RegisterType();
        engine::TypeRegistry::Register<EmoteUi>("Tolvan.EmoteUi")
            .Field("icnEmote", &EmoteUi::icnEmote)
            .Field("btnEmote", &EmoteUi::btnEmote);
        return true;
    }();
    (void)registered;
}

void EmoteUi::SetEmote(int32_t emoteDescId) {
    DesignDB* designDb = BaseUi::GetDesignDb();
    // When no record comes back, the icon keeps the sprite it has and OnIconDown opens no tooltip.
    emoteDesc = designDb != nullptr ? designDb->GetById<EmoteDesc>(emoteDescId) : nullptr;
    engine::Image* icon = icnEmote.Get();
    if (icon == nullptr) return;
    if (emoteDesc != nullptr) icon->SetSprite(emoteDesc->EmoteSprite);
    PointerEventsTrigger* trigger = icon->gameObject()->GetComponent<PointerEventsTrigger>();
    if (trigger == nullptr) trigger = PointerEventsTrigger::AddComponentAndInit(icon->gameObject(), 0);
    if (trigger == nullptr) return;
    // The handlers hold a handle instead of a bare pointer, so an event that arrives after this
    // component is gone does nothing.
    const engine::Handle<EmoteUi> self(this);
    trigger->OnPointerDownHandler.Subscribe([self](engine::PointerEventData*) {
        if (EmoteUi* emote = self.Get()) emote->OnIconDown();
    });
    trigger->OnPointerUpHandler.Subscribe([self, emoteDescId](engine::PointerEventData* eventData) {
        if (EmoteUi* emote = self.Get()) emote->OnIconUp(eventData, emoteDescId);
    });
}

void EmoteUi::OnIconDown() {
    engine::Image* icon = icnEmote.Get();
    if (icon == nullptr || emoteDesc == nullptr || !TooltipUi::CanCreate()) return;
    TooltipUi* tooltip = TooltipUi::GetInstance();
    if (tooltip == nullptr) return;
    // The callback shares ownership of the record, which therefore stays alive even if emoteDesc
    // is replaced or this button is destroyed.
    const std::shared_ptr<EmoteDesc> desc = emoteDesc;
    tooltip->Open([desc](TooltipUi& panel) { TooltipArchetypes::AsDescriptionTooltip(&panel, desc.get()); },
                  icon->rectTransform());
}

void EmoteUi::OnIconUp(const engine::PointerEventData* eventData, int32_t emoteDescId) {
    // The end of a drag plays nothing; a null event counts as a tap.
    const bool dragging = eventData != nullptr && eventData->dragging;
    if (!dragging) OnEmoteButtonClick(emoteDescId);
    // The click above may have destroyed this button, so from here on only static calls are made
    // and no member is touched.
    if (TooltipUi::CanCreate()) {
        if (TooltipUi* tooltip = TooltipUi::GetInstance()) tooltip->Close();
    }
}

void EmoteUi::OnEmoteButtonClick(int32_t emoteDescId) {
    // The panel may destroy this button as it closes: nothing of it is read afterwards.
    const std::function<void()> close = CloseCommUi;
    // The local copy stays callable while it runs, even if closing destroys the member it was
    // taken from.
    if (close) close();
    if (FarmerView* me = Game::Me().Get()) me->PlayEmote(emoteDescId);
    // The own farmer has been told to play by now, so a failed send only leaves a warning, and the
    // use is tracked either way.
    if (!ModuleSender::SendToServer(protocol::EmoteRequestModule(emoteDescId)))
        engine::Debug::LogWarning("EmoteUi: no connection to tell the others of the emote");
    Tracking::TrackEmoticonUsage(emoteDescId);
}

}  // namespace tolvan
