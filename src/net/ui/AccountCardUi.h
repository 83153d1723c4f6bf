#pragma once

// One account of the account-linking popups: level, last time online, gems, coins and
// village score of a player, and the button that chooses it.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan::protocol {
class CharacterPartSelectionModule;
class LinkedAccountDataModule;
}  // namespace tolvan::protocol

namespace tolvan {

class AccountCardUi : public engine::Component {
public:
    engine::Handle<engine::Image> imagePortrait;
    engine::Handle<TolvanText> textLevel;
    engine::Handle<TolvanText> textLastOnline;
    engine::Handle<TolvanText> textGems;
    engine::Handle<TolvanText> textCoins;
    engine::Handle<TolvanText> textVillageScore;
    engine::Handle<TolvanButton> button;

    // Registers "Tolvan.AccountCardUi" (once).
    static void RegisterType();

    static constexpr int PortraitSize = 256;

    // The portrait is a head snapshot of the farmer model, cached per appearance; without a
    // farmer model or snapshot rig it stays as the template has it (logged).
    void SetData(const protocol::LinkedAccountDataModule& data);
    static engine::SpriteRef CreatePortrait(const protocol::CharacterPartSelectionModule* appearance);

    // The calendar date (UTC) of a server time in the current culture's short date format.
    static std::string FormatShortDate(std::int64_t serverTimeMillis);
};

}  // namespace tolvan
