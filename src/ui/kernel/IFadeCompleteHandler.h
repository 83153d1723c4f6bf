#pragma once

// An element told when a fade of the head-up display on it has ended.

namespace tolvan {

class IFadeCompleteHandler {
public:
    virtual ~IFadeCompleteHandler() = default;
    virtual void HandleFadeInComplete() = 0;
    virtual void HandleFadeOutComplete() = 0;
};

}  // namespace tolvan
