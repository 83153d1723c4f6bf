// The drain executor: completions of one chain run inside the handler that is running,
// in order, and the context never sees them.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "platform/DrainExecutor.h"

namespace tolvan::platform {
namespace {

namespace net = boost::asio;
using ::testing::ElementsAre;

// The executor is built from the context and the queue, so both are declared before it. The queue
// is held by pointer, the context by value.
class DrainExecutorTest : public ::testing::Test {
protected:
    net::io_context context;
    std::shared_ptr<DrainQueue> queue = std::make_shared<DrainQueue>();
    DrainExecutor executor{context, *queue};
    std::vector<int> order;
};

TEST_F(DrainExecutorTest, CompletionsPostedDuringADrainRunInsideItInPostingOrder) {
    queue->Run([&] {
        net::post(net::bind_executor(executor, [&] {
            order.push_back(1);
            // This post happens while 1 runs, when 2 is already waiting, so 3 goes behind it: the
            // queue holds 1, 2, then 2, 3, which gives the order 0, 1, 2, 3.
            net::post(net::bind_executor(executor, [&] { order.push_back(3); }));
        }));
        net::post(net::bind_executor(executor, [&] { order.push_back(2); }));
        order.push_back(0);  // nothing runs inside the call that posts
    });
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(context.poll(), 0u) << "the context had nothing to run";
}

TEST_F(DrainExecutorTest, ACompletionFromTheContextDrainsWhatItPosts) {
    net::steady_timer timer(context);
    // An expiry of zero makes the timer due at once, so run_one below finds its handler without a
    // real wait.
    timer.expires_after(std::chrono::seconds(0));
    timer.async_wait(net::bind_executor(executor, [&](const boost::system::error_code&) {
        order.push_back(1);
        net::post(net::bind_executor(executor, [&] {
            order.push_back(2);
            net::post(net::bind_executor(executor, [&] { order.push_back(3); }));
        }));
    }));
    // Every completion of the chain runs within the one handler of the context.
    EXPECT_EQ(context.run_one(), 1u);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_EQ(context.poll(), 0u);
}

TEST_F(DrainExecutorTest, AFailingCompletionLeavesTheQueueUsable) {
    // The exception leaves through Run itself, to whoever started the drain.
    EXPECT_THROW(queue->Run([&] {
        net::post(net::bind_executor(executor, [] { throw std::runtime_error("completion failed"); }));
    }),
                 std::runtime_error);
    // The running mark has to be cleared on the way out of a throw too; the second Run then shows
    // that later completions still execute.
    EXPECT_FALSE(queue->Running());
    queue->Run([&] { net::post(net::bind_executor(executor, [&] { order.push_back(1); })); });
    EXPECT_THAT(order, ElementsAre(1));
}

TEST_F(DrainExecutorTest, CompletionsLeftWhenTheQueueGoesAreDestroyedUnrun) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    {
        auto doomed = std::make_shared<DrainQueue>();
        // The move makes the stored completion the sole owner of the int, so the weak pointer
        // expires exactly when the completion is destroyed.
        doomed->Push([keep = std::move(alive)] { ADD_FAILURE() << "ran after its queue went"; });
    }
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace tolvan::platform
