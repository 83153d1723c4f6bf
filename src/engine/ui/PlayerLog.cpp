/*
 * Turns a stream of presented frames into timestamped text lines, holding values back until they
 * settle. Present takes a frame's events and summaries, then its hidden keys, then its shown ones,
 * and writes what is due by the clock. Element lines are gathered per window, pass through
 * WriteLines into the held lines, and reach the stream once a later tenth of a second begins. An
 * element sits in one map while shown and moves to another when hidden, so a quick return goes on
 * from its old state. Finish comes last and forces out what is still waiting.
 */
#include "engine/ui/PlayerLog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <regex>
#include <set>
#include <string_view>

namespace tolvan::engine {

namespace {

constexpr std::string_view kHudTag = "hud";

// The display's paths start at the UI's scene root; a player knows windows, not that root.
constexpr std::array<std::string_view, 3> kUiRoot = {"Kickstart", "UiManager", "DynamicElements"};

// Names that say where a text sits, not what it is: the name above them says more.
constexpr std::array<std::string_view, 12> kGenericNames = {"Amount", "Label", "Text",    "Panel",
                                                            "Root",   "Content", "Entry", "TextCanvas",
                                                            "Value",  "Icon",  "Fill",  "Background"};

// The segments stay empty when a key names nothing below the UI's root. TagOf and NameOf both call
// front(), so a caller has to rule that case out first, as TakeShown does.
struct Path {
    bool underUi = false;
    std::vector<std::string> segments;  // below the UI's root, "(Clone)" removed
};

// "Kickstart/UiManager/DynamicElements/Shop(Clone)/Amount#2" gives underUi and {"Shop", "Amount"};
// "World/Sign" keeps both names with underUi false.
Path Split(const std::string& key) {
    Path path;
    const std::string plain = key.substr(0, key.find('#'));
    std::size_t from = 0;
    std::size_t index = 0;
    for (;;) {
        const std::size_t slash = plain.find('/', from);
        std::string segment = plain.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (const std::size_t clone = segment.find("(Clone)"); clone != std::string::npos) segment.erase(clone, 7);
        // Root names match only in order and only at the front. The first other name ends the
        // matching for good, so a "UiManager" deeper in a path is an ordinary segment.
        if (index < kUiRoot.size() && path.segments.empty() && segment == kUiRoot[index]) {
            path.underUi = true;
            ++index;
        } else {
            path.segments.push_back(std::move(segment));
            index = kUiRoot.size();
        }
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return path;
}

// The tag steers more than the printed column: TakeShown puts all "hud" elements under one empty
// window name, IsOverlay decides how long a hidden element is remembered, and TakeHidden reports
// lost parts only for "window".
std::string TagOf(const Path& path) {
    const std::string& root = path.segments.front();
    if (!path.underUi) return root == "IntroScreen" || root == "LoadingScreen" ? "loading" : "world";
    if (root.starts_with("Menu") || root == "PlayerStatusUi" || root == "ZoneNameGrabberUi") return std::string(kHudTag);
    if (root == "Effects") return "reward";
    if (root == "ServerAnnouncementUi") return "notice";
    return "window";
}

bool IsGeneric(const std::string& name) {
    if (name.starts_with("Container")) return true;
    for (std::string_view generic : kGenericNames)
        if (name == generic) return true;
    return false;
}

// The nearest name above the text that says what it is; the window itself when none does.
std::string NameOf(const Path& path) {
    // The index is lowered before use, so the walk goes from the last segment down to index 1.
    // {"Shop", "Price", "Amount"} gives "Price"; a single segment skips the loop.
    for (std::size_t i = path.segments.size(); i-- > 1;)
        if (!IsGeneric(path.segments[i])) return path.segments[i];
    return path.segments.front();
}

bool IsButton(const Path& path) {
    for (const std::string& segment : path.segments)
        if (segment.find("Button") != std::string::npos || segment.find("Btn") != std::string::npos) return true;
    return false;
}

bool HasDigit(const std::string& text) {
    for (char c : text)
        if (c >= '0' && c <= '9') return true;
    return false;
}

// "9m 59s", "1h 2m", "2d", "04:59" or "1:02:03" somewhere in a text, as seconds.
std::optional<int> CountdownSeconds(const std::string& text) {
    // Both patterns demand white space or the text's end on each side, so "x5s" is no countdown.
    static const std::regex units(R"((?:^|\s)((?:\d+[dhms])(?:\s+\d+[dhms])*)(?:$|\s))");
    static const std::regex clock(R"((?:^|\s)(\d{1,2}):(\d{2})(?::(\d{2}))?(?:$|\s))");
    std::smatch match;
    if (std::regex_search(text, match, units)) {
        static const std::regex part(R"((\d+)([dhms]))");
        long long seconds = 0;
        // The iterator below points into this string, so it has to be a named copy that outlives
        // the loop.
        const std::string found = match[1].str();
        for (auto it = std::sregex_iterator(found.begin(), found.end(), part); it != std::sregex_iterator(); ++it) {
            // Cutting the run to nine digits keeps std::stoll from throwing on a very long number,
            // and the product with 86400 still fits a long long.
            const long long amount = std::stoll((*it)[1].str().substr(0, 9));
            const char unit = (*it)[2].str()[0];
            seconds += amount * (unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : 1);
        }
        // "9m 59s" sums to 599. The cap of 2^30 keeps the cast to int in range.
        return static_cast<int>(std::min<long long>(seconds, 1LL << 30));
    }
    // Two groups are minutes and seconds, so "04:59" is 4 * 60 + 59 = 299; a third group makes the
    // first one hours, so "1:02:03" is 3723.
    if (std::regex_search(text, match, clock)) {
        const int a = std::stoi(match[1].str()), b = std::stoi(match[2].str());
        return match[3].matched ? (a * 3600 + b * 60 + std::stoi(match[3].str())) : (a * 60 + b);
    }
    return std::nullopt;
}

// Two texts that come out equal here differ only in their numbers: "3/10" and "4/10" both become
// empty. A comma stays, so "999" and "1,000" count as different texts.
std::string WithoutDigits(const std::string& text) {
    std::string out;
    for (char c : text)
        if ((c < '0' || c > '9') && c != '%' && c != '.' && c != '/') out += c;
    return out;
}

// Only equal neighbours are folded: {"a", "a", "b"} gives "a ×2 · b", while {"a", "b", "a"} keeps
// all three.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size();) {
        std::size_t same = i + 1;
        while (same < items.size() && items[same] == items[i]) ++same;
        if (!text.empty()) text += " · ";
        text += items[i];
        if (same - i > 1) text += " ×" + std::to_string(same - i);
        i = same;
    }
    return text;
}

bool IsOverlay(const std::string& tag) { return tag == kHudTag || tag == "notice" || tag == "world"; }

// A summary's parts: "a, b; c", split where no parenthesis is open.
std::vector<std::string> Parts(const std::string& text) {
    // "6 active, farmer walking to (1.0, 2.0); 2 idle" gives three parts, since the comma inside
    // the parentheses is passed over. The depth never drops below zero; a stray ")" would
    // otherwise stop every later split.
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')') depth = std::max(0, depth - 1);
        else if (depth == 0 && (text[i] == ',' || text[i] == ';') && i + 1 < text.size() && text[i + 1] == ' ') {
            parts.push_back(text.substr(from, i - from));
            from = i + 2;
        }
    }
    parts.push_back(text.substr(from));
    return parts;
}

// What a part is about: the words after its leading number ("6 active"), else its first word
// ("EmptyView 141", "farmer walking to (1.0, 2.0)").
struct PartKey {
    std::string key;
    bool counted = false;  // the part starts with its number
};

// SummaryText matches old and new parts by this key: "6 active" and "7 active" share "active". A
// part without a space is its own key, even when it is a number.
PartKey KeyOf(const std::string& part) {
    const std::size_t space = part.find(' ');
    if (!part.empty() && part[0] >= '0' && part[0] <= '9' && space != std::string::npos)
        return {part.substr(space + 1), true};
    return {part.substr(0, space), false};
}

}  // namespace

PlayerLog::PlayerLog(std::ostream& out) : out(out) {}

std::string PlayerLog::Stamp(double seconds) {
    // Rounding happens once, on whole tenths, before the split into fields, so 59.96 becomes
    // "01:00.0" and not "00:60.0". Minutes run on past 59, as there is no hour field.
    const long long tenths = std::llround(std::max(0.0, seconds) * 10.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld.%lld", tenths / 600, (tenths / 10) % 60, tenths % 10);
    return text;
}

void PlayerLog::Flush(const std::string& beforeStamp) {
    // Held lines share one stamp, because both writers flush before they add, so the front line
    // speaks for all. An empty argument flushes whatever is held.
    if (held.empty() || (!beforeStamp.empty() && held.front().stamp == beforeStamp)) return;
    for (const Line& line : held) {
        std::string tag = line.tag;
        if (tag.size() < TagWidth) tag.resize(TagWidth, ' ');
        // Events and the HUD's line have no window name to put in front.
        const std::string text = line.event || line.root.empty() ? Joined(line.items) : line.root + ": " + Joined(line.items);
        out << line.stamp << ' ' << tag << ' ' << text << '\n';
    }
    held.clear();
}

void PlayerLog::Write(double time, const std::string& tag, const std::string& text) {
    // Before the first frame has set the start, the time is measured against itself and the stamp
    // is zero.
    const std::string stamp = Stamp(time - start.value_or(time));
    Flush(stamp);
    // Events of one kind within one tenth of a second (a click and the window it opens) read
    // as one line.
    if (!held.empty() && held.back().event && held.back().tag == tag && tag != "scene") {
        // Only the last held line is extended, so an event of another kind in between starts a new
        // line and the order of events survives. Scene events each keep their own line.
        held.back().items.push_back(text);
        return;
    }
    held.push_back(Line{tag, {}, {text}, stamp, true});
}

void PlayerLog::WriteLines(double time, std::vector<Line>& lines) {
    const std::string stamp = Stamp(time - start.value_or(time));
    // This runs even when there are no new lines, so each Present call pushes out lines held from
    // an earlier tenth.
    Flush(stamp);
    for (Line& line : lines) {
        if (line.items.empty()) continue;
        // Lines of one window within one tenth of a second read as one change.
        auto same = std::find_if(held.begin(), held.end(), [&](const Line& h) {
            return !h.event && h.tag == line.tag && h.root == line.root;
        });
        if (same != held.end()) {
            same->items.insert(same->items.end(), line.items.begin(), line.items.end());
            continue;
        }
        line.stamp = stamp;
        held.push_back(std::move(line));
    }
    lines.clear();
}

void PlayerLog::Present(const PresentedFrame& frame) {
    // The first frame's time is the zero of every stamp.
    if (!start) start = frame.time;
    const double t = frame.time;
    // Events go first because a scene event updates the scene count and time, which the summaries
    // and closings of this same frame are judged by.
    for (const std::string& event : frame.events) TakeEvent(t, event);
    for (const auto& [label, text] : frame.summaries) TakeSummary(t, label, text);
    EmitDueSummaries(t, false);
    std::vector<Line> lines;
    // Hidden keys come before shown ones: a key in both lists is moved to the hidden map and
    // fetched back at once with its printed value. The other way round, it would end up hidden.
    TakeHidden(t, frame.hidden, lines);
    for (const PresentedFrame::Element& element : frame.shown) TakeShown(t, element);
    EmitDueElements(t, false, lines);
    EmitDueClosings(t, false, lines);
    WriteLines(t, lines);
    out.flush();
}

void PlayerLog::Finish(double time) {
    EmitDueSummaries(time, true);
    std::vector<Line> lines;
    EmitDueElements(time, true, lines);
    EmitDueClosings(time, true, lines);
    WriteLines(time, lines);
    Flush({});
    out.flush();
}

void PlayerLog::TakeEvent(double time, const std::string& line) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) {
        Write(time, "notice", line);
        return;
    }
    const std::string label = line.substr(0, colon);
    // Only the bare label "scene" counts as a scene change.
    if (label == "scene") {
        ++scenes;
        sceneChangedAt = time;
    }
    WriteLabelled(time, label, line.substr(colon + 2));
}

void PlayerLog::WriteLabelled(double time, const std::string& label, const std::string& text) {
    const std::size_t space = label.find(' ');
    if (space == std::string::npos) Write(time, label, text);
    else Write(time, label.substr(0, space), label.substr(space + 1) + ": " + text);
}

void PlayerLog::TakeSummary(double time, const std::string& label, const std::string& text) {
    auto [it, added] = summaries.try_emplace(label);
    // The map sorts by label, so this list keeps the order in which labels first came.
    if (added) summaryOrder.push_back(label);
    Summary& summary = it->second;
    // pendingSince marks the first text still unprinted and changedAt the latest one. A text that
    // keeps changing is thus held for SummaryHoldSeconds at most, up to the next frame.
    if (!summary.pending) summary.pendingSince = time;
    summary.pending = text.empty() ? std::string("(empty)") : text;
    summary.changedAt = time;
}

// From "6 active, 2 idle" to "7 active" this gives "7 active · 0 idle". A vanished part that did
// not start with its number reads "no ..." instead. When the two texts have no key in common, the
// new one is returned whole.
std::string PlayerLog::SummaryText(const std::string& printed, const std::string& now) const {
    const std::vector<std::string> before = Parts(printed), after = Parts(now);
    std::map<std::string, std::string> old;
    for (const std::string& part : before) old[KeyOf(part).key] = part;
    std::vector<std::string> changed;
    bool shared = false;
    for (const std::string& part : after) {
        const auto it = old.find(KeyOf(part).key);
        if (it == old.end()) {
            changed.push_back(part);
            continue;
        }
        shared = true;
        if (it->second != part) changed.push_back(part);
        // Matched parts leave the map, so what remains after the loop is what vanished.
        old.erase(it);
    }
    if (!shared) return now;
    for (const auto& [key, part] : old) changed.push_back(KeyOf(part).counted ? "0 " + key : "no " + key);
    return Joined(changed);
}

void PlayerLog::EmitDueSummaries(double time, bool all) {
    for (const std::string& label : summaryOrder) {
        Summary& summary = summaries[label];
        if (!summary.pending) continue;
        const bool due = all || time - summary.changedAt >= SummarySettleSeconds ||
                         time - summary.pendingSince >= SummaryHoldSeconds;
        if (!due) continue;
        // The check runs when the text falls due, which can be the full hold time after it was
        // emptied, hence the sum of both limits.
        const bool wentWithTheScene = *summary.pending == "(empty)" && sceneChangedAt &&
                                      time - *sceneChangedAt <= SceneSettleSeconds + SummaryHoldSeconds;
        // Taking the empty text as printed makes the comparison below equal, so nothing is
        // written. printedInScene stays as it was, so the next text still prints whole.
        if (wentWithTheScene) summary.printed = *summary.pending;
        if (*summary.pending != summary.printed) {
            // After a scene change a summary is news as a whole; within a scene only what changed.
            const bool whole = summary.printed.empty() || summary.printedInScene != scenes;
            WriteLabelled(time, label, whole ? *summary.pending : SummaryText(summary.printed, *summary.pending));
            summary.printed = *summary.pending;
            summary.printedInScene = scenes;
        }
        summary.pending.reset();
    }
}

// Records a value and decides by its timestamps when EmitDueElements may print it; nothing is
// written here.
void PlayerLog::TakeShown(double time, const PresentedFrame::Element& shown) {
    const Path path = Split(shown.key);
    if (path.segments.empty()) return;
    const std::string tag = TagOf(path);
    const std::optional<int> seconds = CountdownSeconds(shown.value);
    const double since = time - start.value_or(time);
    // An overlay shown again (the HUD after a scene load) goes on from what it showed, and so
    // does a window rebuilt in place: only a value that ends up different is news.
    if (const auto kept = gone.find(shown.key); kept != gone.end()) {
        // Moving the old element back before try_emplace keeps its printed value and its order.
        // One that came back too late is dropped from the hidden map and starts afresh, so a key
        // is never in both maps.
        if (IsOverlay(kept->second.tag) || time - kept->second.hiddenAt < CloseSettleSeconds)
            elements[shown.key] = std::move(kept->second);
        gone.erase(kept);
    }
    auto [slot, added] = elements.try_emplace(shown.key);
    Element& element = slot->second;
    if (added) element.order = shownCount++;
    element.tag = tag;
    element.window = tag == kHudTag ? std::string() : path.segments.front();
    element.name = NameOf(path);
    element.button = IsButton(path);
    if (seconds) {
        // A countdown is printed once with its end; its ticks say nothing new.
        if (element.countdown && std::abs(since + *seconds - element.countdownEnds) <= 2.0) return;
        element.countdown = true;
        element.countdownEnds = since + *seconds;
        element.pending = shown.value + " (ends " + Stamp(element.countdownEnds) + ")";
        // Backdating both times makes the value due in this same frame, whatever the settle time.
        element.changedAt = element.pendingSince = time - CounterHoldSeconds;
        return;
    }
    element.countdown = false;
    const std::string& before = element.pending ? *element.pending : element.printed.value_or(std::string());
    // A text is news at once, unless it is being typed out; a number may be one step of a
    // counter still moving.
    const bool typing = !HasDigit(shown.value) && !before.empty() && shown.value.size() > before.size() &&
                        shown.value.starts_with(before);
    // "Gold 10" to "Gold 12" leaves "Gold " on both sides and waits to settle; "Gold 10" to "Wood
    // 12" is printed at once. A bare number shown for the first time also waits, since its
    // remainder is empty like the missing old text.
    const bool news = !typing && (!HasDigit(shown.value) || WithoutDigits(before) != WithoutDigits(shown.value));
    if (!element.pending) element.pendingSince = time;
    element.pending = shown.value;
    element.typing = typing;
    element.changedAt = news ? time - CounterHoldSeconds : time;
}

// Works in two passes: every key is taken out first, and only then are the windows checked. A
// window that loses all its elements in one frame is therefore not listed part by part.
void PlayerLog::TakeHidden(double time, const std::vector<std::string>& keys, std::vector<Line>& lines) {
    struct Gone {
        std::string tag, window, name;
    };
    std::vector<Gone> left;
    for (const std::string& key : keys) {
        const auto it = elements.find(key);
        if (it == elements.end()) continue;
        Element element = std::move(it->second);
        elements.erase(it);
        if (!element.printed) continue;  // gone before it settled: the player never saw it still
        left.push_back(Gone{element.tag, element.window, element.name});
        element.hiddenAt = time;
        gone[key] = element;
        // An entry already there keeps its earlier time, so the closing delay is counted from the
        // first loss.
        if (!closing.count(element.window)) closing[element.window] = Closing{element.tag, time};
    }
    for (const Gone& g : left) {
        if (!WindowShowsAnything(g.window)) continue;
        // The window still shows something, so the closing entry made above is withdrawn.
        closing.erase(g.window);
        // Part of a window going is news in a window; the HUD and screens change parts freely.
        if (g.tag == "window") LineFor(lines, g.tag, g.window).items.push_back(g.name + " hidden");
    }
}

bool PlayerLog::WindowShowsAnything(const std::string& window) const {
    for (const auto& [key, element] : elements)
        if (element.window == window && (element.printed || element.pending)) return true;
    return false;
}

void PlayerLog::EmitDueClosings(double time, bool all, std::vector<Line>& lines) {
    // Overlay elements stay remembered without limit; the others only as long as a return would
    // count as flicker.
    std::erase_if(gone, [&](const auto& entry) {
        return !IsOverlay(entry.second.tag) && time - entry.second.hiddenAt >= CloseSettleSeconds;
    });
    for (auto it = closing.begin(); it != closing.end();) {
        if (WindowShowsAnything(it->first)) {
            it = closing.erase(it);
            continue;
        }
        if (!all && time - it->second.since < CloseSettleSeconds) {
            ++it;
            continue;
        }
        // With a scene change at 20.0, a window gone at 20.5 is dropped silently and one gone at
        // 22.0 is reported. One that went just before the change gives a negative difference and
        // is silent too.
        if (!sceneChangedAt || it->second.since - *sceneChangedAt > SceneSettleSeconds)
            LineFor(lines, it->second.tag, it->first).items.push_back(it->first.empty() ? "hidden" : "closed");
        it = closing.erase(it);
    }
}

void PlayerLog::EmitDueElements(double time, bool all, std::vector<Line>& lines) {
    // A moving counter is printed once its hold time is up, even if it never settles. Typed text
    // has no such limit and has to stand still.
    const auto isDue = [&](const Element& element) {
        return element.pending && (all || time - element.changedAt >= CounterSettleSeconds ||
                                   (!element.typing && time - element.pendingSince >= CounterHoldSeconds));
    };
    // Pointers into the map stay valid here because nothing is added to or removed from it before
    // they are used.
    std::vector<std::pair<const std::string, Element>*> due;
    std::set<std::string> windows;
    for (auto& entry : elements) {
        if (!isDue(entry.second)) continue;
        due.push_back(&entry);
        windows.insert(entry.second.window);
    }
    // What appeared with them in their window (a bar beside its label) goes in the same line.
    for (auto& entry : elements) {
        const Element& element = entry.second;
        if (element.pending && !element.printed && !isDue(element) && windows.count(element.window) &&
            time - element.pendingSince < CounterSettleSeconds)
            due.push_back(&entry);
    }
    // The map runs by key, so the order of first showing has to be restored.
    std::sort(due.begin(), due.end(), [](const auto* a, const auto* b) { return a->second.order < b->second.order; });
    for (auto* entry : due) {
        Element& element = entry->second;
        std::string value = std::move(*element.pending);
        element.pending.reset();
        // A value that moved and came back to what was printed is no news.
        if (element.printed == value) continue;
        std::string item;
        if (element.button && !HasDigit(value)) item = "[" + value + "]";
        else if (HasDigit(value) || element.countdown) {
            // The line already starts with the window's name, so an element named after its window
            // does not repeat it. A price going from 10 to 12 reads "Price 10 → 12".
            item = element.name == element.window ? std::string() : element.name + " ";
            // A counter shows where it came from; a new text with a number in it is simply new.
            if (element.printed && !element.countdown && WithoutDigits(*element.printed) == WithoutDigits(value))
                item += *element.printed + " → ";
            item += value;
        } else item = value;
        LineFor(lines, element.tag, element.window).items.push_back(std::move(item));
        element.printed = std::move(value);
    }
}

// The reference is good only until the next call, which may grow the vector, so callers add their
// item at once.
PlayerLog::Line& PlayerLog::LineFor(std::vector<Line>& lines, const std::string& tag, const std::string& window) {
    for (Line& line : lines)
        if (line.root == window && line.tag == tag) return line;
    lines.push_back(Line{tag, window, {}, {}, false});
    return lines.back();
}

}  // namespace tolvan::engine
