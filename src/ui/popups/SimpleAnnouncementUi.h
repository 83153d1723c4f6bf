#pragma once

// The toast with a header, a message and an optional picture (an icon, a design record's
// icon or a farmer's portrait); a tap runs the record's action, when it has one.

#include "core/events/SimpleAnnouncementData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/popups/AnnouncementUiBase.h"

namespace tolvan {

class SimpleAnnouncementUi : public AnnouncementUiBase {
public:
    static constexpr int ObjectIconSize = 128;

    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::GameObject> imageContainer;
    engine::Handle<engine::Image> imageTarget;
    // The accept and decline buttons stay hidden: no toast asks for an answer.
    engine::Handle<engine::GameObject> buttonContainer;
    engine::Handle<TolvanButton> buttonAccept;
    engine::Handle<TolvanButton> buttonDecline;
    engine::Handle<TolvanButton> notificationButton;

    static void RegisterType();

    void SetContent(const SimpleAnnouncementData& data);

private:
    void ShowPicture(const SimpleAnnouncementData& data);
};

}  // namespace tolvan
