#pragma once

// The name and level over a farmer, as its part swapper drives it. The plate itself is a
// window piece above the avatars; its template reaches the swapper as data, and the swapper
// speaks to the instance only through this face.

#include <string>

namespace tolvan {

class FarmerView;

class INamePlate {
public:
    virtual ~INamePlate() = default;
    virtual void SetName(const std::string& newName) = 0;
    virtual void SetLevel(int newLevel) = 0;
    virtual void SetVisible(bool visible, bool skipAnimation) = 0;
    // Ties the plate to the farmer it stands over (on farms another player's plate stays up).
    virtual void SetFarmer(const FarmerView* farmer) = 0;
    virtual void DisableCanvas() = 0;
};

}  // namespace tolvan
