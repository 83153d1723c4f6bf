#include "social/feature/SocialTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "social/records/EmoteDesc.h"
#include "social/records/GiftObjectDesc.h"
#include "social/ui/MailboxPopup.h"
#include "social/ui/NewsPopup.h"

namespace tolvan {

void RegisterSocialTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<GiftObjectDesc>("Tolvan.GiftObjectDesc").Base<StaticObjDesc>();
    TypeRegistry::Register<EmoteDesc>("Tolvan.EmoteDesc")
        .Base<ObjDesc>()
        .FieldWith("EmoteSprite", engine::SpriteFieldReader(&EmoteDesc::EmoteSprite))
        .Field("duration", &EmoteDesc::duration);
    NewsPopup::RegisterType();
    MailboxPopup::RegisterType();
}

}  // namespace tolvan
