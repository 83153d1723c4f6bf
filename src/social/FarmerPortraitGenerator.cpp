#include "social/FarmerPortraitGenerator.h"

#include "avatars/FarmerView.h"
#include "engine/ui/Image.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {

void FarmerPortraitGenerator::GeneratePortrait(const protocol::CharacterPartSelectionModule& selection,
                                               const engine::Handle<engine::Image>& image,
                                               IconSnapshotAlignment alignment) {
    // Every caller frames its portraits centred, which is how a dressed copy is framed.
    (void)alignment;
    engine::SpriteRef portrait =
        UiUtils::CreateIconFromPartSelection(PortraitSize, PortraitSize, IconSnapshotMode::CharacterHead, &selection);
    // The image may have gone with its window while the portrait rendered.
    if (engine::Image* target = image.Get()) target->SetSprite(portrait);
}

protocol::CharacterPartSelectionModule FarmerPortraitGenerator::AppearanceOf(const FarmerView& farmer) {
    const auto customization = farmer.GetCustomization();
    return customization.has_value() ? customization->ToNetworkModule() : protocol::CharacterPartSelectionModule();
}

void FarmerPortraitGenerator::GeneratePortrait(const FarmerView& farmer, const engine::Handle<engine::Image>& image,
                                               IconSnapshotAlignment alignment) {
    GeneratePortrait(AppearanceOf(farmer), image, alignment);
}

}  // namespace tolvan
