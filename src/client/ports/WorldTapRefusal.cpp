/*
 * Shows the refusal text only when the component is an ObjView, since the floating message needs
 * one; for another component nothing happens.
 */
#include "client/ports/WorldTapRefusal.h"

#include "buildings/SimpleWorldTextMessage.h"
#include "world/views/ObjView.h"

namespace tolvan {

void WorldTapRefusal::ShowRefusal(const engine::Component& worldObject, const std::string& text,
                                  float antiSpamSeconds) {
    if (const auto* view = dynamic_cast<const ObjView*>(&worldObject)) {
        SimpleWorldTextMessage::CreateNewMessage(view, text, antiSpamSeconds);
    }
}

}  // namespace tolvan
