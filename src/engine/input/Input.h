#pragma once

// Touch input. There is no device: tests and the executable inject pointer events, which take
// effect at the next frame's input step (one event per finger per frame, in the order
// injected, so a queued down and up make a tap over two frames). A finished touch is reported
// for one frame with phase Ended and is gone the frame after; a touch that did not move is
// Stationary. The primary pointer (the mouse of a desktop) is the touch with finger id 0.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    Vector2 rawPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    static int touchCount();
    // A default touch (and an error logged) for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    // The primary pointer: pressed this frame, held, released this frame; its position.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // A touch is down or a key is held.
    static bool anyKey();
    // Text typed this frame ("\b" deletes, "\n" submits).
    static const std::string& inputString();

    // --- injection (effective at the next input step)
    static void InjectPointerDown(const Vector2& position, int fingerId = 0);
    static void InjectPointerMove(const Vector2& position, int fingerId = 0);
    static void InjectPointerUp(int fingerId = 0);
    static void InjectPointerUp(const Vector2& position, int fingerId);
    static void InjectPointerCancel(int fingerId = 0);
    // Down, then up at the same point (two frames).
    static void InjectTap(const Vector2& position, int fingerId = 0);
    static void InjectText(std::string_view text);
    static void SetKeyHeld(bool held);
    // Events still waiting for a frame.
    static bool HasPendingEvents();

    // The input step: this frame's touches become current.
    static void BeginFrame();
    // Forgets every touch and pending event.
    static void Reset();
};

}  // namespace tolvan::engine
