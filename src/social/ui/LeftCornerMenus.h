#pragma once

// The social windows that cover the middle of the screen move the head-up display's two left
// corner menus out of the way while they are open, and bring them back when they close.

namespace tolvan {

class LeftCornerMenus {
public:
    // Fades the upper-left and lower-left menus in or out at the HUD's fade time; a menu
    // not created yet is left alone.
    static void Fade(bool in);
};

}  // namespace tolvan
