/*
 * Checks the two ways of running an IoService: Poll, which runs what is ready and returns the
 * number of handlers, and PollUntil, which repeats that until a condition holds or time runs out.
 * Handlers run on the thread that polls.
 */
#include "platform/IoService.h"

#include <gtest/gtest.h>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <thread>

namespace tolvan::platform {
namespace {

using namespace std::chrono_literals;

TEST(IoServiceTest, PollRunsReadyHandlersOnTheCallingThreadAndNeverWaits) {
    IoService io;
    EXPECT_EQ(io.Poll(), 0u);

    // An hour away, so a Poll that waited for pending work would hang the test here.
    boost::asio::steady_timer later(io.Context(), 1h);
    bool fired = false;
    later.async_wait([&](boost::system::error_code ec) { fired = !ec; });

    std::vector<std::thread::id> ranOn;
    boost::asio::post(io.Context(), [&] { ranOn.push_back(std::this_thread::get_id()); });
    boost::asio::post(io.Context(), [&] {
        ranOn.push_back(std::this_thread::get_id());
        // Posted while polling: ready now, so the same poll runs it.
        boost::asio::post(io.Context(), [&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // Two handlers posted from outside plus the one posted by the second of them.
    EXPECT_EQ(io.Poll(), 3u);
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, std::this_thread::get_id()));
    EXPECT_FALSE(fired);

    // Nothing pending between frames does not stop the context.
    EXPECT_EQ(io.Poll(), 0u);
    boost::asio::post(io.Context(), [&] { ranOn.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(io.Poll(), 1u);
    // Cancelling queues the timer's handler with an error, and the poll after it runs that handler
    // while the locals it refers to still exist.
    later.cancel();
    io.Poll();
}

TEST(IoServiceTest, PollUntilStopsAtTheConditionOrTheTimeout) {
    IoService io;
    boost::asio::steady_timer soon(io.Context(), 10ms);
    bool fired = false;
    soon.async_wait([&](boost::system::error_code) { fired = true; });
    EXPECT_TRUE(io.PollUntil([&] { return fired; }, 5000ms));
    // A condition that cannot hold leaves the timeout as the only way out, which is reported as
    // false.
    EXPECT_FALSE(io.PollUntil([] { return false; }, 20ms));
}

}  // namespace
}  // namespace tolvan::platform
