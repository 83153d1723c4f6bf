/*
 * Holds one process-wide sample count in a function-local static that starts at 0; the setter
 * checks a new value before storing it, so readers get 0, 2, 4 or 8.
 */
#include "engine/camera/QualitySettings.h"

#include "engine/app/Log.h"

namespace tolvan::engine {

namespace {
int& Samples() {
    static int samples = 0;
    return samples;
}
}  // namespace

int QualitySettings::antiAliasing() { return Samples(); }

void QualitySettings::SetAntiAliasing(int samples) {
    if (samples != 0 && samples != 2 && samples != 4 && samples != 8) {
        Debug::LogErrorFormat("QualitySettings: {} samples are not supported (0, 2, 4 or 8); {} stays", samples,
                              Samples());
        return;
    }
    Samples() = samples;
}

}  // namespace tolvan::engine
