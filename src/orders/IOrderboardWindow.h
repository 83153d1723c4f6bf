#pragma once

// What the orderboards hand a board's window before it opens: the board's latest data. The
// order window and the shipment window implement it; the model knows no window class.

#include "protocol/OrderboardModule.h"

namespace tolvan {

class IOrderboardWindow {
public:
    virtual ~IOrderboardWindow() = default;
    virtual void SetOrderboardData(const protocol::OrderboardModule& data) = 0;
    virtual void OpenOrderboardWindow() = 0;
};

}  // namespace tolvan
