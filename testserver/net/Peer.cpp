/*
 * Passes frames, connections and close events from the server thread to waiting test threads.
 * Deliver, MarkClosed, NoteSent and ConnectionQueue::Add change state under a mutex and notify;
 * the WaitFor methods recheck their condition on waking, and the TryTake methods return at once.
 */
#include "testserver/net/Peer.h"

namespace tolvan::testserver {

std::optional<Frame> Peer::WaitForFrame(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    // A close does not end this wait, and frames queued before it can still be taken.
    if (!waiter.Wait(
            lock, changed, [&] { return !frames.empty(); }, timeout))
        return std::nullopt;
    Frame frame = std::move(frames.front());
    frames.pop_front();
    return frame;
}

std::optional<Frame> Peer::TryTakeFrame() {
    std::lock_guard lock(mutex);
    if (frames.empty()) return std::nullopt;
    Frame frame = std::move(frames.front());
    frames.pop_front();
    return frame;
}

std::size_t Peer::QueuedFrames() const {
    std::lock_guard lock(mutex);
    return frames.size();
}

bool Peer::IsClosed() const {
    std::lock_guard lock(mutex);
    return closed;
}

bool Peer::WaitForClose(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    return waiter.Wait(
        lock, changed, [&] { return closed; }, timeout);
}

std::optional<std::uint16_t> Peer::ClientCloseCode() const {
    std::lock_guard lock(mutex);
    return clientCloseCode;
}

bool Peer::WaitForSendsDone(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    // The closed test matters because sends left on a lost connection may never be counted down.
    return waiter.Wait(
        lock, changed, [&] { return unsent == 0 || closed; }, timeout);
}

void Peer::NoteQueued() {
    std::lock_guard lock(mutex);
    ++unsent;
}

void Peer::NoteSent() {
    std::lock_guard lock(mutex);
    // The count is unsigned, so going below zero would wrap to a huge value.
    if (unsent > 0) --unsent;
    changed.notify_all();
}

void Peer::Deliver(Frame frame) {
    // Runs without the lock, so the handler may call methods of this peer that take it.
    if (handler && handler(*this, frame)) return;
    std::lock_guard lock(mutex);
    frames.push_back(std::move(frame));
    changed.notify_all();
}

void Peer::MarkClosed(std::optional<std::uint16_t> clientCode) {
    std::lock_guard lock(mutex);
    // The first close wins; a later call cannot change the recorded code.
    if (closed) return;
    closed = true;
    clientCloseCode = clientCode;
    changed.notify_all();
}

void ConnectionQueue::Add(std::shared_ptr<Peer> peer) {
    std::lock_guard lock(mutex);
    waiting.push_back(std::move(peer));
    // Counts every connection added; neither taking one nor Clear lowers it.
    ++accepted;
    changed.notify_all();
}

std::shared_ptr<Peer> ConnectionQueue::WaitForConnection(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    if (!waiter.Wait(
            lock, changed, [&] { return !waiting.empty(); }, timeout))
        return nullptr;
    auto peer = std::move(waiting.front());
    waiting.pop_front();
    return peer;
}

std::shared_ptr<Peer> ConnectionQueue::TryTakeConnection() {
    std::lock_guard lock(mutex);
    if (waiting.empty()) return nullptr;
    auto peer = std::move(waiting.front());
    waiting.pop_front();
    return peer;
}

std::size_t ConnectionQueue::AcceptedCount() const {
    std::lock_guard lock(mutex);
    return accepted;
}

void ConnectionQueue::Clear() {
    std::lock_guard lock(mutex);
    waiting.clear();
}

}  // namespace tolvan::testserver
