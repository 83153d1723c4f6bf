/*
 * Pins down typed listening and posting on EventBus in two stages. Concepts turn "does this call
 * compile" into a bool, and static_asserts check which payloads and listener shapes are accepted,
 * so a wrong overload breaks the build before a test runs. The fixture tests then post real events
 * and compare the text each listener recorded, in order, with the expected list. Error messages
 * are captured alongside, because a skipped or unmatched listener shows up there rather than as a
 * failed call.
 */
#include "core/events/EventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/events/EventBus.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::LogType;
using testing::LogCapture;

// ---------------------------------------------------------------------------------------
// What compiles: a post carries exactly the table's payload, a listener takes it in one
// of the allowed shapes.

template <TolvanEvent E, class P>
concept CanPost = requires(EventBus& bus, P payload) {
    // Only asks whether this call compiles; nothing is posted. The payload goes in as an rvalue of
    // exactly P, so the asserts below can tell float from double or int, although the language
    // itself would convert between them.
    bus.Post<E>(std::move(payload));
};

template <TolvanEvent E>
concept CanPostNothing = requires(EventBus& bus) {
    bus.Post<E>();
};

// Arg is the whole parameter type, with its const, reference or pointer, so one template covers
// each listener shape that takes an argument.
template <class Arg>
struct ListenerOf {
    void On(Arg) {}
};
struct SilentListener {
    void On() {}
};

template <TolvanEvent E, class L>
concept CanListen = requires(EventBus& bus, L listener) {
    // Taking &L::On works without a cast only while On is not overloaded, so a listener type used
    // here must have a single On.
    bus.Listen<E>(&listener, &L::On);
};

static_assert(CanPost<TolvanEvent::SceneLoadingProgress, float>);
static_assert(!CanPost<TolvanEvent::SceneLoadingProgress, double>, "no conversion: readers ask for float");
static_assert(!CanPost<TolvanEvent::SceneLoadingProgress, int>);
static_assert(!CanPostNothing<TolvanEvent::SceneLoadingProgress>, "an event with a payload needs it");
static_assert(CanPost<TolvanEvent::UiElementInteracted, std::string>);
static_assert(!CanPost<TolvanEvent::UiElementInteracted, const char*>);
static_assert(CanPostNothing<TolvanEvent::SurveyUpdate>);
static_assert(!CanPost<TolvanEvent::SurveyUpdate, int>, "an event without payload takes none");
// Both ways of posting have to fail: leaving the payload out must not serve as a way around an
// event whose payload type is open.
static_assert(!CanPostNothing<TolvanEvent::BuffAdded> && !CanPost<TolvanEvent::BuffAdded, int>,
              "an event whose payload is not fixed cannot be posted typed");

static_assert(CanListen<TolvanEvent::SceneLoadingProgress, ListenerOf<const float&>>);
static_assert(CanListen<TolvanEvent::SceneLoadingProgress, ListenerOf<float>>);
// The pointer shape is the one that can tell a missing payload from a present one, because it may
// be null.
static_assert(CanListen<TolvanEvent::SceneLoadingProgress, ListenerOf<const float*>>);
static_assert(CanListen<TolvanEvent::SceneLoadingProgress, SilentListener>);
static_assert(!CanListen<TolvanEvent::SceneLoadingProgress, ListenerOf<const int&>>);
static_assert(!CanListen<TolvanEvent::SceneLoadingProgress, ListenerOf<float&>>, "listeners cannot change it");
static_assert(!CanListen<TolvanEvent::SceneLoadingProgress, ListenerOf<const EventPayload&>>);
static_assert(CanListen<TolvanEvent::SurveyUpdate, SilentListener>);
static_assert(!CanListen<TolvanEvent::SurveyUpdate, ListenerOf<const int&>>);
// With no fixed payload type there is nothing to check an argument against, so a listener without
// parameters is accepted and one that names a type is not.
static_assert(CanListen<TolvanEvent::BuffAdded, SilentListener>);
static_assert(!CanListen<TolvanEvent::BuffAdded, ListenerOf<const int&>>);

// ---------------------------------------------------------------------------------------
// What runs.

struct Listener {
    // std::to_string prints a float with six decimals, so 0.5 is recorded as "value 0.500000"; the
    // expected strings below rely on that form.
    void OnProgress(const float& progress) { calls.push_back("value " + std::to_string(progress)); }
    void OnProgressOrNot(const float* progress) {
        calls.push_back(progress != nullptr ? "pointer " + std::to_string(*progress) : "pointer none");
    }
    void OnAny() { calls.push_back("any"); }
    void OnMenu(std::string menu) { calls.push_back("menu " + menu); }

    std::vector<std::string> calls;
};

// A free function has no object to record into, so it writes through this pointer. It must point
// to a live vector whenever SurveyUpdate is posted with OnSurveyUpdate listening, as the function
// does not test for null.
std::vector<std::string>* freeCalls = nullptr;
void OnSurveyUpdate() { freeCalls->push_back("survey"); }

class EventListenerTest : public ::testing::Test {
protected:
    // Declared before the bus, so it is built first and destroyed last, and covers the whole life
    // of the bus.
    LogCapture log;
    EventBus bus;
    Listener listener;
};

TEST_F(EventListenerTest, TypedPostReachesEachShapeOfTypedListener) {
    bus.Listen<TolvanEvent::SceneLoadingProgress>(&listener, &Listener::OnProgress);
    bus.Listen<TolvanEvent::SceneLoadingProgress>(&listener, &Listener::OnProgressOrNot);
    bus.Listen<TolvanEvent::SceneLoadingProgress>(&listener, &Listener::OnAny);
    bus.Listen<TolvanEvent::MenuButtonPressed>(&listener, &Listener::OnMenu);
    bus.Post<TolvanEvent::SceneLoadingProgress>(0.5f);
    bus.Post<TolvanEvent::MenuButtonPressed>(std::string("FriendList"));
    // One list for all shapes also checks the order: three methods of the same object listen to
    // one event, and they are called in the order they were added.
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"value 0.500000", "pointer 0.500000", "any", "menu FriendList"}));
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

// Only an untyped post can carry no payload or another type; each shape answers it as its
// comment in EventListener.h says.
TEST_F(EventListenerTest, UntypedPostWithoutOrWithAnotherPayloadSkipsOnlyTheValueListener) {
    bus.Listen<TolvanEvent::SceneLoadingProgress>(&listener, &Listener::OnProgress);
    bus.Listen<TolvanEvent::SceneLoadingProgress>(&listener, &Listener::OnProgressOrNot);
    bus.Listen<TolvanEvent::SceneLoadingProgress>(&listener, &Listener::OnAny);

    // Without a payload there is no float to bind a reference to, so OnProgress is left out;
    // OnProgressOrNot gets null and OnAny runs as usual.
    bus.Post(TolvanEvent::SceneLoadingProgress);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"pointer none", "any"}));
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << "no payload is silent, as EventPayload::As is";

    listener.calls.clear();
    // The int 3 is not converted to 3.0f. To a listener that wants a float, the payload counts as
    // absent.
    bus.Post(TolvanEvent::SceneLoadingProgress, 3);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"pointer none", "any"}));
    // Two equal messages, one for each listener that asks for a float. OnAny reads no payload and
    // so adds none.
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>(2, "EventPayload: read as float but holds int (event SceneLoadingProgress)"));
}

TEST_F(EventListenerTest, ListenerBuiltAnewUnlistensAndUnlistenedListenersStayQuiet) {
    Listener other;
    bus.Listen<TolvanEvent::SceneLoadingProgress>(&listener, &Listener::OnProgress);
    bus.Listen<TolvanEvent::SceneLoadingProgress>(&other, &Listener::OnProgress);
    bus.Listen<TolvanEvent::SurveyUpdate>(&listener, &Listener::OnAny);
    bus.Post<TolvanEvent::SceneLoadingProgress>(1.0f);
    // Nothing was kept from Listen: the same object and method are named again, and the listener
    // built from them has to compare equal to the registered one. The listener of the other object
    // uses the same method and must stay, which the 0.25 post shows.
    bus.Unlisten<TolvanEvent::SceneLoadingProgress>(&listener, &Listener::OnProgress);
    // This listener leaves before SurveyUpdate was ever posted, so removal also has to find one
    // that has not yet been called.
    bus.Unlisten<TolvanEvent::SurveyUpdate>(&listener, &Listener::OnAny);
    bus.Post<TolvanEvent::SceneLoadingProgress>(0.25f);
    bus.Post<TolvanEvent::SurveyUpdate>();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"value 1.000000"});
    EXPECT_EQ(other.calls, (std::vector<std::string>{"value 1.000000", "value 0.250000"}));
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << "each Unlisten found its listener";
}

TEST_F(EventListenerTest, ListenersAreEqualForTheSameObjectAndMethodOrFunction) {
    Listener other;
    using Progress = EventListener<TolvanEvent::SceneLoadingProgress>;
    struct Case {
        const char* name;
        EventHandler x;
        EventHandler y;
        bool equal;
    };
    // The two sides of a row are built separately and never put on the bus, so the table tests
    // equality alone, which Unlisten depends on. The last row shows the limit: two lambdas with
    // the same text are different handlers, so a lambda cannot be removed by writing it again.
    const std::vector<Case> cases = {
        {"same object and method", Progress::Of(&listener, &Listener::OnProgress),
         Progress::Of(&listener, &Listener::OnProgress), true},
        {"other shape of the same object", Progress::Of(&listener, &Listener::OnProgress),
         Progress::Of(&listener, &Listener::OnProgressOrNot), false},
        {"other object", Progress::Of(&listener, &Listener::OnProgress), Progress::Of(&other, &Listener::OnProgress),
         false},
        // A listener without payload is the same handler typed or untyped: either form removes it.
        {"untyped delegate of a listener without payload", Progress::Of(&listener, &Listener::OnAny),
         EventHandler(&listener, &Listener::OnAny), true},
        {"free function", EventListener<TolvanEvent::SurveyUpdate>::Of(&OnSurveyUpdate),
         EventListener<TolvanEvent::SurveyUpdate>::Of(&OnSurveyUpdate), true},
        {"two lambdas alike", Progress::Of([](const float&) {}), Progress::Of([](const float&) {}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.x == c.y, c.equal);
    }
}

TEST_F(EventListenerTest, SwitchedListenersOfFunctionsAndMethodsGoOnAndOffTogether) {
    std::vector<std::string> calls;
    freeCalls = &calls;
    // The first round adds both listeners and posts, the second removes both and posts again. One
    // entry in each list therefore means that the first post arrived and the second did not.
    for (bool on : {true, false}) {
        bus.SetListening<TolvanEvent::SurveyUpdate>(on, &OnSurveyUpdate);
        bus.SetListening<TolvanEvent::SurveyUpdate>(on, &listener, &Listener::OnAny);
        bus.Post<TolvanEvent::SurveyUpdate>();
    }
    EXPECT_EQ(calls, std::vector<std::string>{"survey"});
    EXPECT_EQ(listener.calls, std::vector<std::string>{"any"});
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
    // The vector is local and about to be destroyed, so the global pointer must not keep its
    // address.
    freeCalls = nullptr;
}

}  // namespace
}  // namespace tolvan
