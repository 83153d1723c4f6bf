#pragma once

namespace tolvan {

// How the registered objects are drawn into the depth-normals texture.
enum class DepthTextureRenderMode { DrawNothing = 0, DrawUnoptimized = 1, DrawGpuInstanced = 2, DrawCulled = 3 };

// "DrawNothing" … "DrawCulled", for the debug window's list; "" for another value.
const char* DepthTextureRenderModeName(DepthTextureRenderMode mode);

}  // namespace tolvan
