#pragma once

// Gives a room of the house a new name; free, so the popup shows its plain button.

#include <string>

#include "avatars/ui/NamePopupUi.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class RoomView;

class RoomNamePopupUi : public NamePopupUi {
public:
    static void RegisterType();

    void Setup(RoomView* room);
    using NamePopupUi::Setup;

    std::string DescriptionLocaKey() const override { return "room.decoration.popup.changename.body"; }
    std::string ValidNamePopupHeaderLocaKey() const override { return "room.decoration.popup.changename.valid.header"; }
    std::string ValidNamePopupBodyLocaKey() const override { return "room.decoration.popup.changename.valid.body"; }
    // The room's current name: the player's, else the room record's.
    std::string GetName() const override;
    // Nothing without a room (logged).
    void SendConfirmRequestModule(const std::string& inputName) override;

    engine::Handle<RoomView> roomView;
};

}  // namespace tolvan
