/*
 * Forces a requested size into range before the members are set, so a bad size logs an error and
 * construction still goes on.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {

// A value of -5 gives 1, and 20000 gives 16384.
int ClampSide(int value, std::string_view what, const char* side) {
    if (value >= 1 && value <= Texture::MaxSize) return value;
    const int clamped = std::clamp(value, 1, Texture::MaxSize);
    Debug::LogErrorFormat("{}: a {} of {} pixels is out of range (1 to {}); {} is used", what, side, value,
                          Texture::MaxSize, clamped);
    return clamped;
}

}  // namespace

Texture::Texture(int width, int height, std::string_view what)
    : width_(ClampSide(width, what, "width")), height_(ClampSide(height, what, "height")) {}

}  // namespace tolvan::engine
