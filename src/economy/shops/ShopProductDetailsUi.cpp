/*
 * Fills and shows a details panel for one product: a dressed character next to one row per content
 * entry. Show runs the steps in order: it prepares the character, triggers the start animation if
 * the panel was hidden, rebuilds the rows, then activates the panel and moves it in front of its
 * siblings. The character model is created once and dressed again on each call, while the rows are
 * thrown away and made anew. The close button only deactivates the object, so the model is still
 * there for the next Show.
 */
#include "economy/shops/ShopProductDetailsUi.h"

#include <memory>

#include "avatars/SkinSwapper.h"
#include "avatars/records/ICustomizableCharacter.h"
#include "avatars/ui/CharacterPreviewParts.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/loca/LocalizableString.h"
#include "core/util/ExtensionMethods.h"
#include "economy/records/ProductDesc.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/IconTextUi.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void ShopProductDetailsUi::RegisterType() {
    // The static's initializer runs on the first call only, so windows that share a dependency can
    // each register it without doing so twice.
    static const bool registered = [] {
        BaseWindow::RegisterType();
        IconTextUi::RegisterType();
        RenderToTextureUi::RegisterType();
        engine::TypeRegistry::Register<ShopProductDetailsUi>("Tolvan.ShopProductDetailsUi")
            .Base<BaseWindow>()
            .Field("renderToTextureUi", &ShopProductDetailsUi::renderToTextureUi)
            .FieldWith("characterTemplate", CharacterPreviewParts::TemplateField(&ShopProductDetailsUi::characterTemplate))
            .FieldWith("iconTextUiTemplate",
                       CharacterPreviewParts::TemplateField(&ShopProductDetailsUi::iconTextUiTemplate))
            .Field("itemsParent", &ShopProductDetailsUi::itemsParent)
            .Field("headerText", &ShopProductDetailsUi::headerText)
            .Field("closeButton", &ShopProductDetailsUi::closeButton);
        return true;
    }();
    (void)registered;
}

void ShopProductDetailsUi::OnCreate() {
    BaseWindow::OnCreate();
    if (TolvanText* header = headerText.Get()) header->SetLocalizedText("simple_shop.product_details.header");
    if (TolvanButton* close = closeButton.Get()) {
        // The listener holds a handle instead of a bare `this`, so a click that comes after the
        // window is gone does nothing.
        close->AddListener([self = engine::Handle<ShopProductDetailsUi>(this)] {
            if (ShopProductDetailsUi* details = self.Get()) details->gameObject()->SetActive(false);
        });
    }
}

void ShopProductDetailsUi::Show(const ProductDesc& desc) {
    ShowCharacter();
    // A Show while the panel is already visible swaps its contents without playing the start
    // animation again.
    if (!gameObject()->activeSelf()) {
        if (engine::Animator* own = animator.Get()) own->SetTrigger(AnimHashes::Start);
    }
    FillItems(desc);
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
}

void ShopProductDetailsUi::ShowCharacter() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto npc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(NpcDescId) : nullptr;
    // The cast gives null both for a missing record and for one that isn't a customizable
    // character. Either way the figure stays as it was and Show still fills the rows.
    const auto* character = dynamic_cast<const ICustomizableCharacter*>(npc.get());
    if (character == nullptr) return;
    // The model is made only while the handle is empty. Later calls skip to the dressing below,
    // and a model that could not be made is tried again on the next Show.
    if (!renderObject) {
        engine::GameObject* model = CharacterPreviewParts::InstantiateModel(characterTemplate);
        if (model == nullptr) return;
        renderObject = engine::Handle<engine::GameObject>(model);
        if (RenderToTextureUi* preview = renderToTextureUi.Get()) preview->SetRenderObject(model);
    }
    if (SkinSwapper* swapper = CharacterPreviewParts::SwapperOf(renderObject.Get()))
        swapper->SetCurrentCustomization(character->GetCharacterPartSelection());
}

void ShopProductDetailsUi::FillItems(const ProductDesc& desc) {
    engine::Transform* parent = itemsParent.Get();
    UiManager* ui = Game::UI().Get();
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (parent == nullptr || ui == nullptr || frontEnd == nullptr) return;
    // The previous product's rows must be gone before new ones are added under the same parent, or
    // both lists would show together.
    ExtensionMethods::DestroyChildrenImmediate(parent);
    for (const DescAmount& entry : desc.content) {
        IconTextUi* row = ui->CreateChild<IconTextUi>(iconTextUiTemplate, parent);
        const auto record = frontEnd->DesignDB().GetById(entry.descId);
        if (row == nullptr || !record) continue;
        row->SetText(LocalizableString::Get(record->LocaDescription()));
        bool generated = false;
        row->SetIcon(RecordExtensionMethods::GetIcon(record.get(), generated, 128, 128));
    }
}

}  // namespace tolvan
