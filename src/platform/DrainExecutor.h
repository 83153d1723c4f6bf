#pragma once

// An executor for one chain of reads on the main thread's I/O context. A read whose data
// has arrived already completes without the socket, and the context would run each such
// completion as a handler of its own, asking the reactor for events before every one of
// them. Bound to this executor, the completions of the chain run one after another inside
// the handler that is running, in the order they were posted, so everything a poll
// brings in is handed on in that one handler. Start the chain inside Run().

#include <deque>
#include <memory>
#include <new>
#include <utility>

#include <boost/asio/execution.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/recycling_allocator.hpp>

namespace tolvan::platform {

// The completions waiting their turn; shared by the copies of one executor.
class DrainQueue : public std::enable_shared_from_this<DrainQueue> {
public:
    DrainQueue() = default;
    DrainQueue(const DrainQueue&) = delete;
    DrainQueue& operator=(const DrainQueue&) = delete;
    ~DrainQueue() {
        for (Task* task : tasks) task->Discard();
    }

    // Runs `start` and then everything it and its completions post, unless a drain is
    // running already; then `start` runs at once and its completions join that drain.
    template <class F>
    void Run(F&& start) {
        if (running) {
            std::forward<F>(start)();
            return;
        }
        Draining guard(*this);
        std::forward<F>(start)();
        while (!tasks.empty()) {
            Task* task = tasks.front();
            tasks.pop_front();
            task->Run();
        }
    }

    // The completion's memory comes from the thread's recycling cache, as the context's
    // own queue does it, so a message costs no allocation here.
    template <class F>
    void Push(F&& f) {
        using Kept = Stored<std::decay_t<F>>;
        boost::asio::recycling_allocator<Kept> allocator;
        Kept* task = allocator.allocate(1);
        try {
            new (task) Kept(std::forward<F>(f));
        } catch (...) {
            allocator.deallocate(task, 1);
            throw;
        }
        tasks.push_back(task);
    }

    bool Running() const { return running; }

private:
    struct Task {
        // Both end the task and give its memory back; Run calls the completion after that.
        virtual void Run() = 0;
        virtual void Discard() = 0;

    protected:
        ~Task() = default;
    };
    template <class F>
    struct Stored final : Task {
        template <class G>
        explicit Stored(G&& g) : f(std::forward<G>(g)) {}
        void Run() override {
            F call(std::move(f));
            Discard();
            std::move(call)();
        }
        void Discard() override {
            boost::asio::recycling_allocator<Stored> allocator;
            this->~Stored();
            allocator.deallocate(this, 1);
        }
        F f;
    };
    // An exception out of a completion leaves the queue usable for the next drain.
    struct Draining {
        explicit Draining(DrainQueue& q) : queue(q) { queue.running = true; }
        ~Draining() { queue.running = false; }
        DrainQueue& queue;
    };

    std::deque<Task*> tasks;
    bool running = false;
};

class DrainExecutor {
public:
    // Every copy of the executor lives in an operation of the chain, and every operation
    // holds the reader that owns the queue, so the copies need not own it: asio copies
    // executors many times a message, and counting them would cost more than the rest.
    DrainExecutor(boost::asio::io_context& context, DrainQueue& queue) noexcept : context(&context), queue(&queue) {}

    template <class F>
    void execute(F&& f) const {
        if (queue->Running()) {
            queue->Push(std::forward<F>(f));
            return;
        }
        // A completion from the reactor: it starts a drain of its own. The copy keeps the
        // queue alive while the completion lets go of the last owner of the reader.
        const std::shared_ptr<DrainQueue> keep = queue->shared_from_this();
        keep->Run(std::forward<F>(f));
    }

    boost::asio::io_context& query(boost::asio::execution::context_t) const noexcept { return *context; }
    static constexpr boost::asio::execution::blocking_t query(boost::asio::execution::blocking_t) noexcept {
        return boost::asio::execution::blocking.possibly;
    }
    // Completions never run inside the call that starts an operation as long as the chain
    // is started inside DrainQueue::Run: they wait in the queue until it returns.
    DrainExecutor require(boost::asio::execution::blocking_t::never_t) const noexcept { return *this; }
    DrainExecutor require(boost::asio::execution::blocking_t::possibly_t) const noexcept { return *this; }

    bool operator==(const DrainExecutor& other) const noexcept { return queue == other.queue; }
    bool operator!=(const DrainExecutor& other) const noexcept { return queue != other.queue; }

private:
    boost::asio::io_context* context;
    DrainQueue* queue;
};

}  // namespace tolvan::platform
