#pragma once

// Quality settings the rendering data reads: the global multisample count cameras use when
// they allow MSAA and draw to the screen.

namespace tolvan::engine {

class QualitySettings {
public:
    // 0 (off), 2, 4 or 8.
    static int antiAliasing();
    // Any other count is refused with an error and the current one stays.
    static void SetAntiAliasing(int samples);
};

}  // namespace tolvan::engine
