/*
 * Turns injected pointer events and text into state that stays steady for a frame. Injection only
 * appends to queues in one shared State; BeginFrame then drops finished touches, resets the
 * others, applies queued events and swaps in the text. The queries read what that step left, while
 * SetKeyHeld and Reset act at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/app/Log.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

namespace {

enum class EventKind { Down, Move, Up, Cancel };

struct PendingEvent {
    EventKind kind;
    int fingerId;
    std::optional<Vector2> position;
};

struct State {
    std::vector<Touch> touches;
    std::deque<PendingEvent> pending;
    std::string pendingText;
    std::string inputString;
    bool keyHeld = false;
};

State& S() {
    static State state;
    return state;
}

// The pointer is valid only until touches grows or shrinks.
Touch* Find(int fingerId) {
    for (Touch& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* Primary() {
    for (const Touch& t : S().touches)
        if (t.fingerId == 0) return &t;
    return nullptr;
}

void Queue(PendingEvent e) {
    FrameHooks::EnsureInstalled();
    S().pending.push_back(e);
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Debug::LogErrorFormat("Index out of bounds: touch {} of {}", index, touchCount());
        return Touch{};
    }
    return S().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = Primary();
    return button == 0 && t != nullptr && t->phase == TouchPhase::Began;
}

// Also true in the frame the touch begins, and already false in the frame it ends.
bool Input::GetMouseButton(int button) {
    const Touch* t = Primary();
    return button == 0 && t != nullptr && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = Primary();
    return button == 0 && t != nullptr && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vector2 Input::mousePosition() {
    const Touch* t = Primary();
    return t ? t->position : Vector2(0.0f, 0.0f);
}

bool Input::anyKey() {
    if (S().keyHeld) return true;
    return std::any_of(S().touches.begin(), S().touches.end(),
                       [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; });
}

const std::string& Input::inputString() { return S().inputString; }

void Input::InjectPointerDown(const Vector2& position, int fingerId) { Queue({EventKind::Down, fingerId, position}); }
void Input::InjectPointerMove(const Vector2& position, int fingerId) { Queue({EventKind::Move, fingerId, position}); }
void Input::InjectPointerUp(int fingerId) { Queue({EventKind::Up, fingerId, std::nullopt}); }
void Input::InjectPointerUp(const Vector2& position, int fingerId) { Queue({EventKind::Up, fingerId, position}); }
void Input::InjectPointerCancel(int fingerId) { Queue({EventKind::Cancel, fingerId, std::nullopt}); }
void Input::InjectTap(const Vector2& position, int fingerId) {
    InjectPointerDown(position, fingerId);
    InjectPointerUp(position, fingerId);
}
void Input::InjectText(std::string_view text) {
    FrameHooks::EnsureInstalled();
    S().pendingText += text;
}
void Input::SetKeyHeld(bool held) { S().keyHeld = held; }
bool Input::HasPendingEvents() { return !S().pending.empty() || !S().pendingText.empty(); }

void Input::BeginFrame() {
    State& s = S();
    // Removal comes before new events, so a touch that ended last step was visible for a whole
    // frame and its finger can start a new touch now.
    s.touches.erase(
        std::remove_if(s.touches.begin(), s.touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f, 0.0f);
    }
    // Fingers that had their event this step; their later events stay queued in order. With down
    // 0, up 0, down 1 queued, this step applies both downs and leaves up 0 for the next.
    std::vector<int> served;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (std::find(served.begin(), served.end(), it->fingerId) != served.end()) {
            ++it;
            continue;
        }
        // An event that changes nothing, such as an up for an unknown finger, still uses the
        // finger's turn and is erased.
        served.push_back(it->fingerId);
        Touch* t = Find(it->fingerId);
        switch (it->kind) {
            case EventKind::Down:
                if (t == nullptr) {
                    Touch nt;
                    nt.fingerId = it->fingerId;
                    // rawPosition keeps the starting point, as later events update only position.
                    nt.position = nt.rawPosition = *it->position;
                    nt.phase = TouchPhase::Began;
                    s.touches.push_back(nt);
                    break;
                }
                // A down for a finger already touching counts as a move, so it reports Moved and
                // not a second Began.
                [[fallthrough]];
            case EventKind::Move:
                if (t != nullptr && it->position) {
                    // Taken before position is overwritten: from (10, 10) to (13, 14) gives (3,
                    // 4).
                    t->deltaPosition = *it->position - t->position;
                    t->position = *it->position;
                    t->phase = TouchPhase::Moved;
                }
                break;
            case EventKind::Up:
            case EventKind::Cancel:
                if (t != nullptr) {
                    // Without a position the touch ends where it was, with the zero delta set
                    // above.
                    if (it->position) {
                        t->deltaPosition = *it->position - t->position;
                        t->position = *it->position;
                    }
                    t->phase = it->kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
        }
        it = s.pending.erase(it);
    }
    // The swap hands last frame's text to pendingText, where the clear discards it, so typed text
    // lasts one frame.
    s.inputString.swap(s.pendingText);
    s.pendingText.clear();
}

// Clears the typed text and the held key too.
void Input::Reset() { S() = State{}; }

}  // namespace tolvan::engine
