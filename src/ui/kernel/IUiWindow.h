#pragma once

// A full window as the window stack sees it: whether the background blurs behind it and
// what it does on becoming the focused one.

#include "ui/kernel/IUiElement.h"

namespace tolvan {

// Virtual, so that a window built on an element base still holds one element.
class IUiWindow : public virtual IUiElement {
public:
    virtual bool HasBlurredBackground() const = 0;
    virtual void OnFocus() = 0;
};

}  // namespace tolvan
