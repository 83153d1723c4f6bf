#pragma once

// The windows a deep link opens, queued on the window manager.

#include "services/analytics/IDeepLinkWindows.h"

namespace tolvan {

class DeepLinkWindows final : public IDeepLinkWindows {
public:
    void QueueSettings() override;
    bool HasAnyNews() override;
    void QueueNews() override;
    void QueueVoucher() override;
};

}  // namespace tolvan
