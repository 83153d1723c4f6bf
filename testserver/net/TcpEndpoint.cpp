/*
 * Accepts raw TCP clients and turns their bytes into frames for the test, and the test's sends
 * back into bytes. The listener makes a TcpPeer for an accepted socket; the peer checks the
 * opening byte, joins the connection queue and then alternates between reading a length and a
 * body. Sends are posted from the test's thread to the server thread and leave through one queue
 * in order. The peer's queue and flags belong to the server thread and have no lock, while the
 * frame handler has a mutex and the error count is atomic.
 */
#include "testserver/net/TcpEndpoint.h"

#include <array>
#include <atomic>
#include <stdexcept>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "testserver/net/Listener.h"
#include "testserver/net/ServerThread.h"

namespace tolvan::testserver {

namespace net = boost::asio;
using tcp = boost::asio::ip::tcp;
using boost::system::error_code;

// Peers hold this by shared_ptr, so it can outlive the endpoint. Member order matters: listener
// and connections are built from the thread and options members, because the constructor's
// parameters have been moved from by then.
struct TcpEndpoint::Shared : std::enable_shared_from_this<TcpEndpoint::Shared> {
    Shared(std::shared_ptr<ServerThread> thread, ServerOptions options)
        : thread(std::move(thread)),
          options(std::move(options)),
          listener(*this->thread, this->options.Port),
          connections(Waiter(this->options.WaitPump)) {}

    std::shared_ptr<ServerThread> thread;
    ServerOptions options;
    Listener listener;
    ConnectionQueue connections;
    std::mutex mutex;
    FrameHandler frameHandler;
    std::atomic<std::size_t> protocolErrors{0};

    FrameHandler CurrentFrameHandler() {
        std::lock_guard lock(mutex);
        return frameHandler;
    }
};

Frame EncodeTcpFrame(std::span<const std::uint8_t> payload) {
    if (payload.size() > kMaxTcpFrame) throw std::length_error("A TCP frame holds at most 32767 bytes");
    Frame frame;
    frame.reserve(payload.size() + 2);
    // 300 bytes are 0x012C, so the prefix is 01 2C. The largest frame gives 7F FF, which keeps the
    // sign bit clear.
    frame.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
    frame.push_back(static_cast<std::uint8_t>(payload.size() & 0xff));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

namespace {

class TcpPeer final : public Peer {
public:
    TcpPeer(std::shared_ptr<TcpEndpoint::Shared> shared, tcp::socket socket)
        : Peer(shared->thread, Waiter(shared->options.WaitPump), shared->CurrentFrameHandler()),
          shared(shared),
          socket(std::move(socket)) {}

    void Start() {
        net::async_read(socket, net::buffer(header.data(), 1), [self = Self()](error_code ec, std::size_t) {
            if (ec) return self->Finish();
            if (self->header[0] != 0) {
                ++self->shared->protocolErrors;
                return self->Finish();
            }
            self->shared->connections.Add(self);
            self->ReadHeader();
        });
    }

    // Encoding runs on the caller's thread, so the length_error for an oversized frame reaches the
    // test before anything is counted or posted.
    void Send(std::span<const std::uint8_t> frame) override { Queue(EncodeTcpFrame(frame), false); }
    void SendRaw(std::span<const std::uint8_t> bytes) override { Queue(Frame(bytes.begin(), bytes.end()), false); }
    void Close(std::uint16_t, std::string) override { Queue({}, true); }

    void Drop() override {
        thread->Post([self = Self()] {
            error_code ignored;
            // Zero linger turns the close into a reset that discards unsent data, so it has to be
            // set before closing.
            self->socket.set_option(net::socket_base::linger(true, 0), ignored);
            self->socket.close(ignored);
            self->Finish();
        });
    }

    void Shutdown() override { Finish(); }

private:
    std::shared_ptr<TcpPeer> Self() { return std::static_pointer_cast<TcpPeer>(shared_from_this()); }

    void ReadHeader() {
        net::async_read(socket, net::buffer(header), [self = Self()](error_code ec, std::size_t) {
            if (ec) return self->Finish();
            // 01 2C gives 300, while FF FF gives -1 and counts as a protocol error. 00 00 is
            // valid: the body read completes at once and an empty frame is delivered.
            const auto length = static_cast<std::int16_t>((self->header[0] << 8) | self->header[1]);
            if (length < 0) {
                ++self->shared->protocolErrors;
                return self->Finish();
            }
            self->body.resize(static_cast<std::size_t>(length));
            net::async_read(self->socket, net::buffer(self->body), [self](error_code ec, std::size_t) {
                if (ec) return self->Finish();
                self->Deliver(std::move(self->body));
                self->body.clear();
                self->ReadHeader();
            });
        });
    }

    // A close is queued like data, so it follows what was sent before it.
    void Queue(Frame bytes, bool close) {
        NoteQueued();
        thread->Post([self = Self(), bytes = std::move(bytes), close]() mutable {
            if (self->finished) return self->NoteSent();
            self->outgoing.push_back({std::move(bytes), close});
            // Overlapping writes could mix their bytes, so a running write picks up the new item
            // when it completes.
            if (!self->writing) self->WriteNext();
        });
    }

    void WriteNext() {
        if (finished || outgoing.empty()) {
            writing = false;
            return;
        }
        writing = true;
        if (outgoing.front().close) {
            // The client sees the end of the stream; its own close ends ours.
            error_code ignored;
            socket.shutdown(tcp::socket::shutdown_send, ignored);
            // Settles the close and whatever was queued behind it, since nothing can follow the
            // end of the stream: a close with two frames after it calls NoteSent three times.
            for (std::size_t i = 0; i < outgoing.size(); ++i) NoteSent();
            outgoing.clear();
            writing = false;
            return;
        }
        // The buffer points into the front item, so that item is popped only on completion.
        net::async_write(socket, net::buffer(outgoing.front().bytes), [self = Self()](error_code ec, std::size_t) {
            if (self->finished) return;
            if (ec) return self->Finish();
            self->outgoing.pop_front();
            self->NoteSent();
            self->WriteNext();
        });
    }

    void Finish() {
        // Closing the socket cancels pending operations, whose callbacks come back here with an
        // error; the flag makes those calls do nothing.
        if (finished) return;
        finished = true;
        error_code ignored;
        socket.close(ignored);
        MarkClosed(std::nullopt);
    }

    struct Outgoing {
        Frame bytes;
        bool close;
    };

    std::shared_ptr<TcpEndpoint::Shared> shared;
    tcp::socket socket;
    std::array<std::uint8_t, 2> header{};
    Frame body;
    std::deque<Outgoing> outgoing;
    bool writing = false;
    bool finished = false;
};

}  // namespace

TcpEndpoint::TcpEndpoint(ServerOptions options)
    : thread(std::make_shared<ServerThread>()), shared(std::make_shared<Shared>(thread, std::move(options))) {
    port = shared->listener.Port();
    // The listener belongs to Shared, so its callback takes a raw pointer; a shared_ptr would make
    // Shared own itself. Track gets a weak_ptr so that it does not keep a finished peer alive.
    shared->listener.Start([s = shared.get()](tcp::socket socket) {
        auto peer = std::make_shared<TcpPeer>(s->shared_from_this(), std::move(socket));
        peer->Start();
        s->listener.Track([weak = std::weak_ptr<Peer>(peer)] {
            if (auto p = weak.lock()) p->Shutdown();
        });
    });
}

TcpEndpoint::~TcpEndpoint() {
    // Queued peers hold Shared and Shared holds their queue; clearing the queue breaks that cycle.
    thread->Shutdown([s = shared] {
        s->listener.CloseAll();
        s->connections.Clear();
    });
}

void TcpEndpoint::SetFrameHandler(FrameHandler handler) {
    std::lock_guard lock(shared->mutex);
    shared->frameHandler = std::move(handler);
}

std::shared_ptr<Peer> TcpEndpoint::WaitForConnection(std::chrono::milliseconds timeout) {
    return shared->connections.WaitForConnection(timeout);
}

std::shared_ptr<Peer> TcpEndpoint::TryTakeConnection() { return shared->connections.TryTakeConnection(); }
std::size_t TcpEndpoint::AcceptedCount() const { return shared->connections.AcceptedCount(); }
std::size_t TcpEndpoint::ProtocolErrors() const { return shared->protocolErrors; }

}  // namespace tolvan::testserver
