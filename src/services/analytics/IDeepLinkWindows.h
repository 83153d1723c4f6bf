#pragma once

// The windows a deep link opens, for the attribution service below them: the settings
// popup, the news popup and the voucher popup. The client implements it on the windows and
// installs it at start-up (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class IDeepLinkWindows : public Port<IDeepLinkWindows> {
public:
    static constexpr const char* PortName = "IDeepLinkWindows";

    virtual ~IDeepLinkWindows() = default;

    virtual void QueueSettings() = 0;
    virtual bool HasAnyNews() = 0;
    virtual void QueueNews() = 0;
    virtual void QueueVoucher() = 0;
};

}  // namespace tolvan
