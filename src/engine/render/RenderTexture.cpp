/*
 * Holds render targets as plain pixel arrays and recycles temporary ones through a pool shared by
 * the whole program. A descriptor is corrected once, on construction, and that corrected form is
 * what GetTemporary matches against the free list. A temporary moves from the free list to the
 * in-use list when handed out and back again through ReleaseTemporary, which empties its pixels,
 * so the next user starts from the placeholder fill.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {

// The lists share ownership: a temporary in use stays alive until it is given back, even if its
// caller drops the pointer, and the active target lives at least until another replaces it.
struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> inUse;
    std::deque<std::shared_ptr<RenderTexture>> free;  // oldest first
    std::shared_ptr<RenderTexture> active;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Expects a non-empty list in ascending order, since a later entry wins a tie. For 20 in {0, 16,
// 24, 32}, both 16 and 24 are 4 away and 24 is returned.
int Nearest(int value, std::initializer_list<int> allowed) {
    int best = *allowed.begin();
    for (int a : allowed)
        // Wide, as the request may be anything; ties go to the larger.
        if (std::llabs(static_cast<long long>(a) - value) <= std::llabs(static_cast<long long>(best) - value)) best = a;
    return best;
}

}  // namespace

RenderTextureDescriptor RenderTexture::Checked(RenderTextureDescriptor d) {
    const int depth = Nearest(d.depthBufferBits, {0, 16, 24, 32});
    if (depth != d.depthBufferBits) {
        Debug::LogErrorFormat("RenderTexture: a depth buffer of {} bits is not supported; {} is used",
                              d.depthBufferBits, depth);
        d.depthBufferBits = depth;
    }
    const int samples = Nearest(d.antiAliasing, {1, 2, 4, 8});
    if (samples != d.antiAliasing) {
        Debug::LogErrorFormat("RenderTexture: {} samples are not supported; {} is used", d.antiAliasing, samples);
        d.antiAliasing = samples;
    }
    return d;
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, int antiAliasing)
    : RenderTexture(RenderTextureDescriptor{width, height, depth, format, antiAliasing}) {}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture(descriptor.width, descriptor.height, "RenderTexture"), descriptor_(Checked(descriptor)) {
    // The size the base class holds is copied back, so that pool matching compares the same width
    // and height that WritePixels and ReadPixel use.
    descriptor_.width = width_;
    descriptor_.height = height_;
}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    // An empty array is what marks unwritten contents, so read-backs return the placeholder fill
    // again; size and description stay.
    pixels_.clear();
}

Color32 RenderTexture::ReadPixel(int x, int y) const {
    if (pixels_.empty()) return PlaceholderFill;
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows are stored one after another from the bottom up: in a target 4 wide, (1, 2) is index 2
    // * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

bool RenderTexture::WritePixels(std::vector<Color32> pixels) {
    // Each side is widened before multiplying, because a product such as 50000 x 50000 does not
    // fit a 32-bit int. A refused write leaves the old pixels in place.
    if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        Debug::LogErrorFormat("RenderTexture.WritePixels: {} pixels for a {}x{} target", pixels.size(), width_,
                              height_);
        return false;
    }
    pixels_ = std::move(pixels);
    created_ = true;
    return true;
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() { return ThePool().active; }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
    // Must come before the move below, which leaves target empty.
    if (target) target->Create();
    ThePool().active = std::move(target);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                                           int antiAliasing) {
    return GetTemporary(RenderTextureDescriptor{width, height, depth, format, antiAliasing});
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    Pool& pool = ThePool();
    // Built even when a pooled one will serve, because its constructor yields the corrected
    // descriptor to search with; on a match it is simply dropped.
    auto texture = std::make_shared<RenderTexture>(descriptor);
    // Matched on the corrected description, so a bad request still finds its pooled twin.
    auto it = std::find_if(pool.free.begin(), pool.free.end(),
                           [&](const auto& t) { return t->descriptor_ == texture->descriptor_; });
    if (it != pool.free.end()) {
        texture = *it;
        pool.free.erase(it);
    }
    texture->temporary_ = true;
    texture->inUse_ = true;
    texture->Create();
    pool.inUse.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    Pool& pool = ThePool();
    // Found by identity, not by description. A second release of the same texture fails here,
    // which keeps it from entering the free list twice and being handed to two callers.
    auto it = std::find(pool.inUse.begin(), pool.inUse.end(), texture);
    if (it == pool.inUse.end()) {
        Debug::LogErrorFormat("RenderTexture.ReleaseTemporary: {} is not a temporary in use",
                              texture->name.empty() ? "the texture" : texture->name);
        return;
    }
    pool.inUse.erase(it);
    texture->inUse_ = false;
    texture->pixels_.clear();
    pool.free.push_back(texture);
    // The newest is at the back, so a 17th free texture pushes out the one waiting longest.
    // Release also resets it for anyone still holding a pointer.
    while (pool.free.size() > MaxPooledTemporaries) {
        pool.free.front()->Release();
        pool.free.pop_front();
    }
}

std::size_t RenderTexture::TemporariesInUse() { return ThePool().inUse.size(); }
std::size_t RenderTexture::PooledTemporaries() { return ThePool().free.size(); }

void RenderTexture::ReleaseFreeTemporaries() {
    for (auto& texture : ThePool().free) texture->Release();
    ThePool().free.clear();
}

}  // namespace tolvan::engine
