#pragma once

// Tells the player that an event started, with the time left of the first running event, or
// in its about-to-end form (no countdown) that it is about to end.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class RunningEvent;

class EventStartedPopup : public BasePopup {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<engine::Image> eventImage;
    engine::Handle<engine::Image> eventBackgroundImage;
    engine::Handle<TolvanText> bodyText;
    engine::Handle<TolvanText> dateText;
    engine::Handle<TolvanText> subText;
    engine::Handle<TolvanButton> okayButton;
    bool isEventAboutToEnd = false;
    std::shared_ptr<RunningEvent> runningEvent;
    int64_t lastTimeLeftSeconds = -1;

    // Registers "Tolvan.EventStartedPopup" (once).
    static void RegisterType();

    void Setup(engine::SpriteRef eventStartSprite, engine::SpriteRef eventStartBackgroundSprite,
               const std::string& headerText, const std::string& bodyText_, const std::string& subText_,
               bool isAboutToEnd);

protected:
    void OnCreate() override;
    void Update() override;
};

}  // namespace tolvan
