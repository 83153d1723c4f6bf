#pragma once

// The shop's details window: a character beside the list of what a product contains, each
// entry with its icon and description.

#include <cstdint>

#include "economy/ui/IShopProductDetails.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class RenderToTextureUi;

class ShopProductDetailsUi : public BaseWindow, public IShopProductDetails {
public:
    // The non-player character whose figure the window shows.
    static constexpr int32_t NpcDescId = 80011;

    engine::Handle<RenderToTextureUi> renderToTextureUi;
    // The character model; empty takes the farmer record's model.
    engine::Template characterTemplate;
    // An IconTextUi.
    engine::Template iconTextUiTemplate;
    engine::Handle<engine::Transform> itemsParent;
    engine::Handle<TolvanText> headerText;
    // Hides the window again; it was only activated, never opened on the window stack.
    engine::Handle<TolvanButton> closeButton;
    // Created on the first show and kept.
    engine::Handle<engine::GameObject> renderObject;

    // Registers "Tolvan.ShopProductDetailsUi" (once).
    static void RegisterType();

    void Show(const ProductDesc& desc) override;

protected:
    void OnCreate() override;

private:
    void ShowCharacter();
    void FillItems(const ProductDesc& desc);
};

}  // namespace tolvan
