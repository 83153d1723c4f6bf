#include "core/util/TimeUtilities.h"

namespace tolvan {

TimeUtilities::DateTime TimeUtilities::UtcNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace tolvan
