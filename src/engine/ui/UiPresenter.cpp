/*
 * Renders the visible UI as lines of text and reports what changed since the frame before. Collect
 * walks the draw canvases and yields one keyed row per object with something to show; PresentFrame
 * compares these rows with those kept in a single process-wide State and passes the differences to
 * the plain stream or the player log. The lines of a frame come in the order scene, summaries,
 * notices, changed rows, hidden rows, sounds. Snapshot reads the same rows without touching the
 * stored ones, so it doesn't affect the next comparison.
 */
#include "engine/ui/UiPresenter.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/audio/AudioLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameHooks.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlayerLog.h"
#include "engine/ui/PresentedFrame.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tolvan::engine {

namespace {

struct State {
    std::ostream* out = nullptr;
    std::vector<std::pair<std::string, std::string>> last;  // key, line
    std::optional<std::string> activeScene;                 // unset until the first frame
    struct Summary {
        std::string label;
        std::function<std::string()> source;
        std::string last;
    };
    std::vector<Summary> summaries;    // the world's first
    std::uint64_t audioCursor = 0;     // audio writes already presented
    std::vector<std::string> notices;  // kept only while enabled
    std::vector<bool> noticeIsDetail;  // parallel to notices
    std::unique_ptr<PlayerLog> playerLog;
};

State& S() {
    static State state;
    return state;
}

std::string PathOf(const GameObject* object) {
    std::string path = object->name();
    for (const GameObject* p = object->ParentObject(); p != nullptr; p = p->ParentObject())
        path = p->name() + "/" + path;
    return path;
}

// Fractions out of range are clamped, so 1.3 shows as 100%. 0.424 rounds to 42%, and a move to
// 0.421 gives the same text and so no new line.
std::string Percent(float fraction) {
    return std::to_string(Mathf::RoundToInt(Mathf::Clamp01(fraction) * 100.0f)) + "%";
}

std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += " / ";
        else if (c != '\r') out += c;
    }
    return out;
}

// Each early return drops the whole subtree, not just this object. owner is the draw canvas the
// walk began at; the comparison with it keeps that canvas from being taken for a nested one.
void Visit(Transform* t, Canvas* owner, std::vector<std::pair<std::string, std::string>>& out) {
    GameObject* object = t->gameObject();
    if (!object->activeInHierarchy()) return;
    if (Canvas* c = object->GetComponent<Canvas>(); c && c != owner) {
        if (!c->enabled()) return;       // a disabled nested canvas hides its subtree
        if (c->overrideSorting) return;  // presented with its own draw order
    }
    if (CanvasGroup::EffectiveAlpha(object) <= 0.0f) return;
    std::vector<std::string> parts;
    for (const auto& component : object->components()) {
        Component* c = component.get();
        if (auto* text = dynamic_cast<Text*>(c)) {
            if (text->IsVisible()) {
                const std::string shown = OneLine(text->visibleText());
                if (!shown.empty()) parts.push_back(shown);
            }
        } else if (auto* image = dynamic_cast<Image*>(c)) {
            if (image->type == Image::Type::Filled && image->IsVisible()) parts.push_back(Percent(image->fillAmount()));
        } else if (auto* slider = dynamic_cast<Slider*>(c)) {
            if (slider->isActiveAndEnabled()) parts.push_back(Percent(slider->normalizedValue()));
        } else if (auto* toggle = dynamic_cast<Toggle*>(c)) {
            if (toggle->isActiveAndEnabled()) parts.push_back(toggle->isOn() ? "[x]" : "[ ]");
        }
    }
    if (!parts.empty()) {
        const std::string path = PathOf(object);
        std::string line = path + ":";
        for (const std::string& p : parts) line += " " + p;
        std::string key = path;
        int same = 0;
        // Keys must be unique, as PresentFrame looks rows up by them. Three objects at
        // "Canvas/Row" get "Canvas/Row", "Canvas/Row#1" and "Canvas/Row#2": the third finds two
        // earlier matches, the plain key and the "#1" one.
        for (const auto& [k, l] : out)
            if (k == key || k.starts_with(key + "#")) ++same;
        if (same > 0) key += "#" + std::to_string(same);
        out.emplace_back(std::move(key), std::move(line));
    }
    for (Transform* child : t->children()) Visit(child, owner, out);
}

std::vector<std::pair<std::string, std::string>> Collect() {
    std::vector<std::pair<std::string, std::string>> out;
    for (Canvas* canvas : Canvas::SortedDrawCanvases()) {
        if (!canvas->isActiveAndEnabled()) continue;
        Visit(canvas->transform(), canvas, out);
    }
    return out;
}

// What the player hears start this frame: a line per clip that began to play.
void AppendSounds(std::uint64_t& cursor, std::vector<std::string>& changed, PresentedFrame& frame) {
    for (const AudioLogEntry& entry : AudioLog::Since(cursor)) {
        if (entry.kind != AudioLogEntry::Kind::Play && entry.kind != AudioLogEntry::Kind::PlayOneShot) continue;
        changed.push_back(std::string(entry.group == "music" ? "audio: music " : "audio: sound ") + entry.what);
        frame.events.push_back(changed.back());
    }
}

}  // namespace

// Keeps the address of the stream, so it must outlive the presenter's use of it, up to Disable or
// another Enable.
void UiPresenter::Enable(std::ostream& out, Form form) {
    S().out = &out;
    S().playerLog = form == Form::Player ? std::make_unique<PlayerLog>(out) : nullptr;
    FrameHooks::EnsureInstalled();
}
void UiPresenter::Disable() {
    S().out = nullptr;
    S().playerLog.reset();
}
bool UiPresenter::enabled() { return S().out != nullptr; }

std::vector<std::string> UiPresenter::Snapshot() {
    std::vector<std::string> lines;
    for (auto& [key, line] : Collect()) lines.push_back(line);
    return lines;
}

// Does its full work even while disabled: the lines are returned and the stored rows move on, only
// the writing is skipped.
std::vector<std::string> UiPresenter::PresentFrame() {
    State& s = S();
    auto now = Collect();
    std::map<std::string, std::string> before(s.last.begin(), s.last.end());
    std::map<std::string, bool> present;
    std::vector<std::string> changed;
    PresentedFrame frame;
    frame.time = Time::realtimeSinceStartupAsDouble();
    // The world behind the UI: a change of the active scene is what the player sees of a
    // finished scene load. The scene at the first frame is the starting point, not a change.
    const Scene active = SceneManager::GetActiveScene();
    const std::string sceneName = active.IsValid() ? active.name() : std::string();
    if (s.activeScene && *s.activeScene != sceneName) {
        changed.push_back("scene: " + sceneName);
        frame.events.push_back(changed.back());
    }
    s.activeScene = sceneName;
    for (State::Summary& summary : s.summaries) {
        std::string text = summary.source();
        // A summary that is empty from the start equals the initial last and is not reported. One
        // that becomes empty later gives "(empty)" in the lines, while the frame gets the empty
        // text itself.
        if (text != summary.last) {
            changed.push_back(summary.label + ": " + (text.empty() ? std::string("(empty)") : text));
            frame.summaries.emplace_back(summary.label, text);
        }
        summary.last = std::move(text);
    }
    for (std::size_t i = 0; i < s.notices.size(); ++i) {
        // The copy has to come before the next line moves the string out. Details reach the
        // returned lines and the plain form but not the frame's events.
        if (!s.noticeIsDetail[i]) frame.events.push_back(s.notices[i]);
        changed.push_back(std::move(s.notices[i]));
    }
    s.notices.clear();
    s.noticeIsDetail.clear();
    for (const auto& [key, line] : now) {
        present[key] = true;
        auto it = before.find(key);
        if (it == before.end() || it->second != line) {
            changed.push_back(line);
            // The line is "<path>: <value>"; the key is the path with "#n" for a repeat.
            const std::size_t pathLength = std::min(key.find('#'), key.size());
            // For key "Canvas/HP#1" and line "Canvas/HP: 42%", the "#" is at 9, so the cut at 11
            // skips the colon and space and leaves "42%". Without a "#", find returns npos and min
            // falls back to the key's length, also 9.
            frame.shown.push_back({key, line.substr(std::min(line.size(), pathLength + 2))});
        }
    }
    // Walks the old rows, so it must run before s.last is replaced. Repeats are numbered afresh
    // each frame: when the first of two equal paths vanishes, the second takes over the plain key
    // and "#1" is the key reported hidden.
    for (const auto& [key, line] : s.last)
        if (!present.count(key)) {
            changed.push_back(key.substr(0, key.find('#')) + ": (hidden)");
            frame.hidden.push_back(key);
        }
    s.last = std::move(now);
    AppendSounds(s.audioCursor, changed, frame);
    // The player log gets every frame, changed or not; the plain form writes nothing when nothing
    // changed.
    if (s.playerLog) s.playerLog->Present(frame);
    else if (s.out != nullptr && !changed.empty()) {
        for (const std::string& line : changed) *s.out << line << '\n';
        s.out->flush();
    }
    return changed;
}

void UiPresenter::SetWorldSummary(std::function<std::string()> summary) { SetSummary("world", std::move(summary)); }

void UiPresenter::SetSummary(const std::string& label, std::function<std::string()> summary) {
    auto& summaries = S().summaries;
    const auto same = std::find_if(summaries.begin(), summaries.end(), [&](const auto& s) { return s.label == label; });
    // Replacing a summary erases and adds it anew, so a label other than "world" moves to the end,
    // and its text counts as changed next frame unless empty. An empty function only removes the
    // label.
    if (same != summaries.end()) summaries.erase(same);
    if (!summary) return;
    State::Summary added{label, std::move(summary), {}};
    // The world's line comes first, whichever was set first.
    if (label == "world") summaries.insert(summaries.begin(), std::move(added));
    else summaries.push_back(std::move(added));
}

void UiPresenter::Notice(std::string line) {
    if (!enabled()) return;
    S().notices.push_back(std::move(line));
    S().noticeIsDetail.push_back(false);
}

void UiPresenter::Detail(std::string line) {
    if (!enabled()) return;
    S().notices.push_back(std::move(line));
    S().noticeIsDetail.push_back(true);
}

void UiPresenter::Finish() {
    if (S().playerLog) S().playerLog->Finish(Time::realtimeSinceStartupAsDouble());
}

// Makes the next frame a first one: visible rows and non-empty summaries are reported again, and
// the active scene is taken as the starting point. The summary sources and the output stay in
// place.
void UiPresenter::Reset() {
    S().notices.clear();
    S().noticeIsDetail.clear();
    for (State::Summary& summary : S().summaries) summary.last.clear();
    S().last.clear();
    S().activeScene.reset();
    // Called for its effect on the cursor; the entries returned are dropped, so sounds from before
    // the reset are not presented.
    AudioLog::Since(S().audioCursor);
}

}  // namespace tolvan::engine
