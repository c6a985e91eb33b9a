/*
 * Moves bytes for many loopback connections on a single thread that runs an asio io_context.
 * Accepting, reading, writing and the pulse are chains in which each handler starts the next
 * operation, and their handlers never overlap, so the connection map needs no lock. Other threads
 * get in through Run, which posts work to that thread and waits. Received bytes go to the
 * listener, and replies come back through Send.
 */
#include "server/net/tcp_host.h"

#include <array>
#include <chrono>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

namespace tavo::server {

using asio::ip::tcp;

class TcpHost::Sockets {
public:
    explicit Sockets(Listener listener) : listener_(std::move(listener)) {
        // Queued before the thread starts, because io_.run() returns as soon as it has no work
        // left. The pending timer keeps it going even without connections.
        Pulse();
        thread_ = std::thread([this] { io_.run(); });
    }

    // Connections still open at this point go without a call to OnClosed.
    ~Sockets() {
        io_.stop();
        thread_.join();
    }

    uint16_t Listen(uint16_t port) {
        acceptor_ = tcp::acceptor(io_, tcp::endpoint(asio::ip::address_v4::loopback(), port));
        Accept();
        // For port 0 the system picks one, which only the bound socket can tell.
        return acceptor_.local_endpoint().port();
    }

    // Closing aborts the pending accept, which ends that chain. Open connections are not touched.
    void StopListening() { acceptor_.close(); }

    void Run(const std::function<void()>& work) {
        // A listener's callback may call Run as well. Posting and waiting there would block the
        // very thread that has to do the work.
        if (io_.get_executor().running_in_this_thread()) return work();
        // The task stores whatever the work throws, and done.get() throws it again in the caller.
        std::packaged_task<void()> task(work);
        std::future<void> done = task.get_future();
        asio::post(io_, [task = std::move(task)]() mutable { task(); });
        done.get();
    }

    // One write runs at a time, and bytes that arrive meanwhile gather in Waiting. After sends of
    // 10, 20 and 30 bytes in a row, the first goes out alone and the other 50 bytes follow in one
    // write. Empty input is dropped because an empty Writing means that no write is running.
    void Send(ConnectionId id, std::string_view bytes) {
        const auto found = connections_.find(id);
        if (found == connections_.end() || bytes.empty()) return;
        found->second->Counts.BytesSent += bytes.size();
        found->second->Waiting += bytes;
        if (found->second->Writing.empty()) Write(found->second);
    }

    void CloseAll() {
        while (!connections_.empty()) Close(connections_.begin()->first);
    }

    std::vector<Traffic> Connections() const {
        std::vector<Traffic> traffic;
        for (const auto& [id, connection] : connections_) traffic.push_back(connection->Counts);
        return traffic;
    }

private:
    static constexpr std::chrono::milliseconds kPulseInterval{100};

    /// Shared with its pending reads and writes, which may end after it was closed.
    struct Connection {
        ConnectionId Id;
        tcp::socket Socket;
        std::array<char, 8192> Received;
        std::string Writing;
        std::string Waiting;
        Traffic Counts;
    };

    void Pulse() {
        pulse_.expires_after(kPulseInterval);
        pulse_.async_wait([this](std::error_code) {
            // The next wait starts after the callback, so slow pulses cannot pile up.
            listener_.OnPulse();
            Pulse();
        });
    }

    void Accept() {
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            // An accept may have succeeded just before the acceptor was closed; its socket is then
            // dropped. Other errors only skip this one connection.
            if (error == asio::error::operation_aborted || !acceptor_.is_open()) return;
            if (!error) Adopt(std::move(socket));
            Accept();
        });
    }

    void Adopt(tcp::socket socket) {
        std::error_code ignored;
        // Sends small replies at once instead of holding them back to be merged.
        socket.set_option(tcp::no_delay(true), ignored);
        const auto connection = std::make_shared<Connection>(Connection{++lastId_, std::move(socket)});
        connections_.emplace(connection->Id, connection);
        Read(connection);
    }

    void Read(const std::shared_ptr<Connection>& connection) {
        connection->Socket.async_read_some(
            asio::buffer(connection->Received), [this, connection](std::error_code error, size_t size) {
                if (error || !connection->Socket.is_open()) return Close(connection->Id);
                if (!listener_.OnBytes(connection->Id, {connection->Received.data(), size}))
                    return Close(connection->Id);
                // Counted only after the listener is done, so replies that it sent meanwhile are
                // already in BytesSent.
                connection->Counts.BytesServed += size;
                Read(connection);
            });
    }

    void Write(const std::shared_ptr<Connection>& connection) {
        // The buffer points into Writing, which must stay unchanged until the write has ended.
        connection->Writing = std::exchange(connection->Waiting, {});
        asio::async_write(connection->Socket, asio::buffer(connection->Writing),
                          [this, connection](std::error_code error, size_t) {
                              if (error) return Close(connection->Id);
                              connection->Writing.clear();
                              if (!connection->Waiting.empty()) Write(connection);
                          });
    }

    void Close(ConnectionId id) {
        // A failed read and a failed write may both end up here. Removing the entry first means
        // that the listener hears of each closing once.
        const auto closed = connections_.extract(id);
        if (!closed) return;
        std::error_code ignored;
        closed.mapped()->Socket.close(ignored);
        listener_.OnClosed(id);
    }

    Listener listener_;
    // Declared before the acceptor, the timer and the connections, which use it and must be
    // destroyed before it.
    asio::io_context io_;
    tcp::acceptor acceptor_{io_};
    asio::steady_timer pulse_{io_};
    std::map<ConnectionId, std::shared_ptr<Connection>> connections_;
    ConnectionId lastId_ = 0;
    std::thread thread_;
};

TcpHost::TcpHost(Listener listener) : sockets_(std::make_unique<Sockets>(std::move(listener))) {}

TcpHost::~TcpHost() = default;

uint16_t TcpHost::Listen(uint16_t port) {
    Run([&] { port = sockets_->Listen(port); });
    return port;
}

void TcpHost::StopListening() {
    Run([this] { sockets_->StopListening(); });
}

void TcpHost::Run(const std::function<void()>& work) {
    sockets_->Run(work);
}

void TcpHost::Send(ConnectionId id, std::string_view bytes) {
    sockets_->Send(id, bytes);
}

void TcpHost::CloseAll() {
    sockets_->CloseAll();
}

std::vector<Traffic> TcpHost::Connections() const {
    return sockets_->Connections();
}

}  // namespace tavo::server
