#pragma once

// Names the player's character. The first naming sends the chosen appearance with the name;
// a later rename sends the name alone, free once and then at the farmer record's price.

#include <string>

#include "avatars/ui/NamePopupUi.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class SkinSwapper;

class CharacterNamePopupUi : public NamePopupUi {
public:
    static void RegisterType();

    void Setup(bool isInitialNameChange, SkinSwapper* selectedSwapper);
    void Setup(bool isInitialNameChange) { Setup(isInitialNameChange, nullptr); }
    using NamePopupUi::Setup;

    std::string DescriptionLocaKey() const override { return descriptionLocaKey; }
    std::string ValidNamePopupHeaderLocaKey() const override { return "popup.createcharacter.name.valid.popup.header"; }
    std::string ValidNamePopupBodyLocaKey() const override { return "popup.createcharacter.name.valid.popup.body"; }
    std::string GetName() const override;
    void SendConfirmRequestModule(const std::string& inputName) override;

    bool IsInitialNameChange() const { return isInitialNameChange; }

private:
    std::string descriptionLocaKey;
    bool isInitialNameChange = false;
    engine::Handle<SkinSwapper> swapper;
    // The first name sent: before the new farmer stands on its farm, the notice of the
    // accepted name has no farmer to read it from.
    std::string firstName;
};

}  // namespace tolvan
