/*
 * Collects one record per renderer of an object or its tree and passes the group to the depth
 * renderer. Awake makes the records, enabling and Start hand the group over, and disabling takes
 * it back. A change of children makes new records and, for an enabled group, registers it afresh.
 */
#include "render/depth/RenderThisToDepthTexture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/depth/DepthTextureRenderer.h"

namespace tolvan {

void RenderThisToDepthTexture::RegisterType() {
    engine::TypeRegistry::Register<RenderThisToDepthTexture>("Tolvan.RenderThisToDepthTexture")
        .Base<engine::Component>()
        .Field("IncludeAllChildRenderers", &RenderThisToDepthTexture::IncludeAllChildRenderers)
        .Field("HasMovingElements", &RenderThisToDepthTexture::HasMovingElements);
}

void RenderThisToDepthTexture::BuildLists() {
    RendererDatas.clear();
    if (IncludeAllChildRenderers) {
        for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
            RendererDatas.push_back(RendererData::Of(*renderer));
        }
    } else if (engine::Renderer* own = GetComponent<engine::Renderer>()) {
        RendererDatas.push_back(RendererData::Of(*own));
    }
    // Set even when no renderer was found, so an empty group counts as built and Awake does not
    // search again.
    listsBuilt = true;
}

void RenderThisToDepthTexture::ReRegister() {
    DepthTextureRenderer::RemoveObjectToRender(*this);
    DepthTextureRenderer::AddObjectToRender(*this);
}

// The lists are what an edited template would carry; a template from our content has none
// stored, so they are made once here.
void RenderThisToDepthTexture::Awake() {
    if (!listsBuilt) BuildLists();
}

void RenderThisToDepthTexture::OnEnable() {
    if (listsBuilt) DepthTextureRenderer::AddObjectToRender(*this);
}

void RenderThisToDepthTexture::Start() { DepthTextureRenderer::AddObjectToRender(*this); }

void RenderThisToDepthTexture::OnDisable() { DepthTextureRenderer::RemoveObjectToRender(*this); }

void RenderThisToDepthTexture::OnTransformChildrenChanged() {
    BuildLists();
    // A disabled group only gets its new records here; OnEnable hands them over later.
    if (isActiveAndEnabled()) ReRegister();
}

}  // namespace tolvan
