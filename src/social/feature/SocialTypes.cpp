/*
 * Describes the social design records and user interface classes to the type registry, so that
 * objects can be filled from JSON under their "Tolvan." names. The records list their fields here,
 * while the windows do so in their own RegisterType. Field ties a key directly to a member;
 * FieldWith supplies a reader for values that need more, such as templates, sprites and animation
 * clips.
 */
#include "social/feature/SocialTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "social/GiftObjectView.h"
#include "social/records/EmoteDesc.h"
#include "social/records/GiftObjectDesc.h"
#include "social/records/MailDesc.h"
#include "social/records/SpamDesc.h"
#include "social/friendship/FriendLevelUpUi.h"
#include "social/friendship/FriendshipManagerUi.h"
#include "social/friendship/FriendshipXpBarUi.h"
#include "social/ui/FriendReferralUi.h"
#include "social/ui/ShareToFacebookButton.h"
#include "social/ui/FriendlistUi.h"
#include "social/ui/MailboxPopup.h"
#include "social/ui/MatchmakingFriendlistUi.h"
#include "social/ui/MatchmakingInviteNotificationUi.h"
#include "social/ui/NewsPopup.h"
#include "social/ui/PlayerCommunicationUi.h"
#include "world/assets/AnimationAssets.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void RegisterSocialTypes() {
    using engine::TypeRegistry;
    // The variations are a list of templates, so ReadList gets the read context as well as the
    // JSON value.
    TypeRegistry::Register<GiftObjectDesc>("Tolvan.GiftObjectDesc")
        .Base<StaticObjDesc>()
        .FieldWith("modelVariations", [](GiftObjectDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
            TemplateAsset::ReadList(desc.modelVariations, json, context);
        });
    TypeRegistry::Register<MailDesc>("Tolvan.MailDesc")
        .Base<IconDesc>()
        .Field("locaDescription", &MailDesc::locaDescription);
    // Adds no fields of its own; the entry gives the class its name and its base.
    TypeRegistry::Register<GiftObjectView>("Tolvan.GiftObjectView").Base<InteractiveObjectView>();
    // The string keys have to match the data letter by letter, and their case is mixed, as in
    // playerUsable beside EmoteSprite. Renaming a key here without the data leaves its member
    // unfilled.
    TypeRegistry::Register<EmoteDesc>("Tolvan.EmoteDesc")
        .Base<ObjDesc>()
        .Field("playerUsable", &EmoteDesc::playerUsable)
        .Field("locaDescription", &EmoteDesc::locaDescription)
        .Field("priority", &EmoteDesc::priority)
        .FieldWith("EmoteSprite", engine::SpriteFieldReader(&EmoteDesc::EmoteSprite))
        .Field("duration", &EmoteDesc::duration)
        .FieldWith("FarmerAnimNoTool", ClipField(&EmoteDesc::FarmerAnimNoTool))
        .FieldWith("FarmerAnimWithTool", ClipField(&EmoteDesc::FarmerAnimWithTool))
        .FieldWith("ObjectToSpawn",
                   [](EmoteDesc& desc, const nlohmann::json& value, engine::ReadContext& context) {
                       TemplateAsset::ReadField(desc.ObjectToSpawn, value, context);
                   })
        .Field("spawnRotation", &EmoteDesc::spawnRotation);
    TypeRegistry::Register<SpamDesc>("Tolvan.SpamDesc")
        .Base<ObjDesc>()
        .Field("allowedEmoteCount", &SpamDesc::allowedEmoteCount)
        .Field("spamTimeWindow", &SpamDesc::spamTimeWindow)
        .Field("spamBlockTime", &SpamDesc::spamBlockTime);
    // From here on each class registers itself, so a new field on a window is added in that
    // window's source and not in this list.
    NewsPopup::RegisterType();
    MailboxPopup::RegisterType();
    MatchmakingFriendlistUi::RegisterType();
    MatchmakingInviteNotificationUi::RegisterType();
    FriendlistUi::RegisterType();
    PlayerCommunicationUi::RegisterType();
    FriendReferralUi::RegisterType();
    ShareToFacebookButton::RegisterType();
    // This class and the two after it guard their registration with a static flag, so a further
    // call from elsewhere changes nothing.
    FriendshipManagerUi::RegisterType();
    FriendshipXpBarUi::RegisterType();
    FriendLevelUpUi::RegisterType();
}

}  // namespace tolvan
