/*
 * Binds the outline texture under the global name _SecondaryTex before the blit, since the
 * material's CompositePass draws during that call.
 */
#include "render/highlight/OutlinePostprocessorRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace tolvan {

void OutlinePostprocessorRenderer::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    engine::Shader::SetGlobalTexture("_SecondaryTex", resultOutlineTex);
    engine::Graphics::Blit(source, destination, highlightMaterial, CompositePass);
}

}  // namespace tolvan
