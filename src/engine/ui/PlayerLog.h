#pragma once

// The display's output as a player's session: one timestamped line per thing a player would
// notice, "MM:SS.t tag      text". Counters are printed at their settled value, or at most
// once a second as "from → to" while they keep moving; a countdown once, with the time it
// ends; the elements of one window that change in one frame as one line; the HUD as one line
// whichever corner changed; a window that disappears as "closed"; a summary once it has
// stopped changing.

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/PresentedFrame.h"

namespace tolvan::engine {

class PlayerLog {
public:
    static constexpr double CounterSettleSeconds = 0.3;
    static constexpr double CounterHoldSeconds = 1.0;
    static constexpr double SummarySettleSeconds = 1.0;
    static constexpr double SummaryHoldSeconds = 5.0;
    // A window that disappears and shows again within this time flickered; it did not close.
    static constexpr double CloseSettleSeconds = 0.3;
    // What goes this soon after a scene change went with the scene: the scene's line says it.
    static constexpr double SceneSettleSeconds = 1.0;
    static constexpr std::size_t TagWidth = 8;

    explicit PlayerLog(std::ostream& out);

    void Present(const PresentedFrame& frame);
    // Prints what is still held back (the session ends at `time`).
    void Finish(double time);

    // "MM:SS.t" for seconds since the start.
    static std::string Stamp(double seconds);

private:
    struct Element {
        std::string tag;
        std::string window;  // the root, or empty for any corner of the HUD
        std::string name;    // what its value is called in a line
        bool button = false;
        std::optional<std::string> printed;
        std::optional<std::string> pending;
        double changedAt = 0.0;
        double pendingSince = 0.0;
        bool countdown = false;
        // A text growing letter by letter from what it showed: news once it stands still.
        bool typing = false;
        double countdownEnds = 0.0;
        std::uint64_t order = 0;  // first shown; a window's items keep their draw order
        double hiddenAt = 0.0;
    };
    struct Summary {
        std::string printed;
        std::optional<std::string> pending;
        double changedAt = 0.0;
        double pendingSince = 0.0;
        int printedInScene = -1;
    };
    struct Line {
        std::string tag;
        std::string root;  // empty for the HUD's line and for events, which are never merged
        std::vector<std::string> items;
        std::string stamp;
        bool event = false;
    };
    struct Closing {
        std::string tag;
        double since = 0.0;
    };

    void Write(double time, const std::string& tag, const std::string& text);
    // A "<label>" of more than one word is tagged by its first; the rest goes before the text.
    void WriteLabelled(double time, const std::string& label, const std::string& text);
    void Flush(const std::string& beforeStamp);
    void EmitDueClosings(double time, bool all, std::vector<Line>& lines);
    void TakeEvent(double time, const std::string& line);
    void TakeSummary(double time, const std::string& label, const std::string& text);
    void TakeShown(double time, const PresentedFrame::Element& element);
    void TakeHidden(double time, const std::vector<std::string>& keys, std::vector<Line>& lines);
    void EmitDueSummaries(double time, bool all);
    void EmitDueElements(double time, bool all, std::vector<Line>& lines);
    Line& LineFor(std::vector<Line>& lines, const std::string& tag, const std::string& window);
    void WriteLines(double time, std::vector<Line>& lines);
    bool WindowShowsAnything(const std::string& window) const;
    std::string SummaryText(const std::string& printed, const std::string& now) const;

    std::ostream& out;
    std::optional<double> start;
    std::map<std::string, Element> elements;
    std::map<std::string, Summary> summaries;
    std::vector<std::string> summaryOrder;
    std::map<std::string, Closing> closing;           // root → when it lost its last element
    std::map<std::string, Element> gone;              // elements hidden: overlays' until shown again
    std::uint64_t shownCount = 0;
    std::vector<Line> held;                           // this stamp's lines, merged by window
    int scenes = 0;                                   // summaries print whole after a scene change
    std::optional<double> sceneChangedAt;
};

}  // namespace tolvan::engine
