/*
 * Fills the parts that the friend list rows have in common and offers helpers to the rows built on
 * it. SetContent takes one player's record and writes it into whichever parts are bound, so a
 * derived row calls it first and then adds its own buttons through Bind. Rows are refilled with
 * other players, so each part is overwritten rather than added to.
 */
#include "social/ui/FriendlistBaseItemUi.h"

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "social/FarmerPortraitGenerator.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {

namespace {

bool Online(const protocol::FriendModule& friendBase) {
    return friendBase.state == protocol::FriendModule::State::ONLINE;
}

}  // namespace

void FriendlistBaseItemUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<FriendlistBaseItemUi>("Tolvan.FriendlistBaseItemUi")
            .Base<BaseUi>()
            .Field("characterPortraitImage", &FriendlistBaseItemUi::characterPortraitImage)
            .Field("playerNameText", &FriendlistBaseItemUi::playerNameText)
            .Field("playerLevelText", &FriendlistBaseItemUi::playerLevelText)
            .Field("onlineStatusImage", &FriendlistBaseItemUi::onlineStatusImage)
            .Field("lastPlayedText", &FriendlistBaseItemUi::lastPlayedText);
        return true;
    }();
    (void)registered;
}

const protocol::CharacterPartSelectionModule& FriendlistBaseItemUi::AppearanceOf(const protocol::FriendModule& player) {
    // Static because a reference to it is returned. In the other case the reference points into
    // the player's record and is valid only as long as that record.
    static const protocol::CharacterPartSelectionModule none;
    return player.appearance.empty() ? none : *player.appearance;
}

// Clears every listener on the button before adding the new one. Without that, a row refilled from
// player 7 to player 9 would act for both on one click. A missing button drops the action.
void FriendlistBaseItemUi::Bind(const engine::Handle<TolvanButton>& handle, std::function<void()> action) {
    TolvanButton* button = handle.Get();
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

std::string FriendlistBaseItemUi::GetTimePassedSince(int64_t serverTime) {
    // Worked out at the moment of the call; the text does not count on until the row is filled
    // again.
    return TimeFormatter::FormatTimeString(ServerTime::GetPassedMillis(serverTime), false);
}

std::string FriendlistBaseItemUi::LastPlayed(const protocol::FriendModule& friendBase) {
    // The timestamp is used only for a player who is not online.
    if (Online(friendBase)) return LocalizableString::Get("friendlist.player_is_online");
    return LocalizableString("friendlist.last_time_played", "timepassed", GetTimePassedSince(friendBase.timestamp), false)
        .ToString();
}

void FriendlistBaseItemUi::SetContent(const protocol::FriendModule& friendBase) {
    if (characterPortraitImage) {
        Game::FarmerPortraitGenerator().GeneratePortrait(AppearanceOf(friendBase), characterPortraitImage,
                                                         IconSnapshotAlignment::Center);
        if (engine::Image* portrait = characterPortraitImage.Get())
            portrait->gameObject()->SetActive(portrait->sprite() != nullptr);
    }
    FriendPlayerId = friendBase.playerId;
    // A player's name is the player's own text, never a key.
    if (TolvanText* name = playerNameText.Get()) name->SetText(friendBase.name);
    if (TolvanText* level = playerLevelText.Get())
        level->SetText(LocalizableString("friendlist.player_level", "playerlevel", friendBase.level, false).ToString());
    if (engine::Image* status = onlineStatusImage.Get()) {
        // Any state other than ONLINE gets the second colour. If the text yields no colour, the
        // image keeps the one it had.
        if (const auto colour = UiUtils::HexToColor(Online(friendBase) ? "17E844FF" : "F20E0EFF"))
            status->SetColor(colour->ToColor());
    }
    if (TolvanText* seen = lastPlayedText.Get()) seen->SetText(LastPlayed(friendBase));
}

}  // namespace tolvan
