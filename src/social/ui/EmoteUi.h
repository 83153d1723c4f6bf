#pragma once

// One emote button of the communication panel: the emote's icon, its description while the
// finger is down, and on release the emote played by the own farmer and told to the server.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class EmoteDesc;

class EmoteUi : public engine::Component {
public:
    engine::Handle<engine::Image> icnEmote;
    engine::Handle<TolvanButton> btnEmote;
    // Runs before the emote plays; the panel sets it to close itself.
    std::function<void()> CloseCommUi = [] {};
    std::shared_ptr<EmoteDesc> emoteDesc;

    // Registers "Tolvan.EmoteUi" (once).
    static void RegisterType();

    void SetEmote(int32_t emoteDescId);
    void OnEmoteButtonClick(int32_t emoteDescId);

private:
    void OnIconDown();
    void OnIconUp(const engine::PointerEventData* eventData, int32_t emoteDescId);
};

}  // namespace tolvan
