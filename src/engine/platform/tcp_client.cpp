/*
 * Runs one TCP connection at a time on a thread of the client's own, using asio. The public
 * methods hand their work to the worker's io_context, where connecting goes from resolving the
 * name to opening the socket to a loop of reads, and the client's On... callbacks are called from
 * there. As one thread does it all, the link needs no lock. Each step's completion goes through
 * Then, which drops it if the link has been closed or replaced meanwhile.
 */
#include "engine/platform/tcp_client.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <thread>
#include <utility>

#include <asio/connect.hpp>
#include <asio/dispatch.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "engine/core/guid.h"
#include "engine/core/log.h"

namespace tavo {

/// Everything but Id, Connected and Context belongs to the client's thread.
class TcpClient::Worker {
public:
    Worker(TcpClient& client, std::string address, uint16_t port)
        : Address(std::move(address)), Port(port), client_(client), thread_([this] { Run(); }) {}

    // Does nothing while a connection or an attempt exists. The address is read here, so a new
    // endpoint counts from the next attempt on.
    void Connect() {
        if (link_) return;
        link_ = std::make_shared<Link>(Context);
        link_->Resolver.async_resolve(Address, std::to_string(Port), Then(&Worker::OnResolved));
    }

    void Send(const std::string& bytes) {
        // The link may have closed after SendAsync accepted the bytes; they are then dropped.
        if (!Connected) return;
        link_->Waiting += bytes;
        // Only one write may run on a socket at a time. Of three quick sends the first goes out
        // alone, and the other two wait and follow together.
        if (link_->Writing.empty()) WriteWaiting();
    }

    void Close(std::error_code error = {}) {
        if (!link_) return;
        // Dropped before the callbacks, so that one of them may connect again at once. A failed
        // attempt also ends in OnDisconnected, without an OnConnected before it; the other side
        // closing normally is not reported as an error.
        DropLink();
        if (error && error != asio::error::eof) client_.OnError(error);
        client_.OnDisconnected();
    }

    // Must be called from another thread, as a thread cannot join itself. The link is touched only
    // after the join, when nothing else uses it, and no callback tells of its end. A second call
    // does nothing.
    void Stop() {
        if (!thread_.joinable()) return;
        Context.stop();
        thread_.join();
        if (link_) DropLink();
    }

    const std::string Id = NewGuid();
    std::atomic<bool> Connected = false;
    asio::io_context Context;
    std::string Address;
    uint16_t Port;

private:
    using Tcp = asio::ip::tcp;
    static constexpr size_t kReceiveBufferBytes = size_t{64} << 10;

    /// One connection or attempt. Its pending operations share it, so that their buffers outlive a close.
    struct Link {
        explicit Link(asio::io_context& context) : Resolver(context), Socket(context) {}

        Tcp::resolver Resolver;
        Tcp::socket Socket;
        std::array<char, kReceiveBufferBytes> Received{};
        std::string Writing;
        std::string Waiting;
    };

    /// The completion of an operation on the current link: ignored once that is closed, and closing it on an error.
    template <class Result>
    std::function<void(std::error_code, Result)> Then(void (Worker::*next)(Result)) {
        return [this, next, link = link_](std::error_code error, Result result) {
            // The captured pointer keeps the old link alive, so a newer one cannot have the same
            // address and the comparison is certain.
            if (link != link_) return;
            if (error) {
                Close(error);
            } else {
                (this->*next)(result);
            }
        };
    }

    void Run() {
        // Without the guard run() would return as soon as nothing was pending. An exception from a
        // handler also leaves run(), but not the loop, which enters it again until Stop.
        const auto keepRunning = asio::make_work_guard(Context);
        while (!Context.stopped()) {
            try {
                Context.run();
            } catch (const std::exception& failure) {
                Log::Exception(failure);
            }
        }
    }

    void OnResolved(const Tcp::resolver::results_type& endpoints) {
        asio::async_connect(link_->Socket, endpoints, Then(&Worker::OnOpened));
    }

    void OnOpened(const Tcp::endpoint& /*endpoint*/) {
        std::error_code ignored;
        // Sends small messages at once instead of gathering them; the connection works without it,
        // so a failure is ignored.
        link_->Socket.set_option(Tcp::no_delay(true), ignored);
        Connected = true;
        // Comes before the callback, which may close the link and leave nothing to read from. Its
        // completion runs on this same thread, so no data is delivered before OnConnected returns.
        Read();
        client_.OnConnected();
    }

    void Read() { link_->Socket.async_read_some(asio::buffer(link_->Received), Then(&Worker::OnRead)); }

    void OnRead(size_t size) {
        // Holds the buffer while OnReceived uses it, even if that closes the link, and shows
        // afterwards whether to go on reading.
        const std::shared_ptr<Link> link = link_;
        try {
            client_.OnReceived(link->Received.data(), 0, size);
        } catch (const std::exception& failure) {
            Log::Exception(failure);
        }
        if (link == link_) Read();
    }

    void WriteWaiting() {
        // With nothing waiting this leaves Writing empty, which tells Send that no write is
        // running. While one runs the text must not change, as asio only points to it.
        link_->Writing = std::exchange(link_->Waiting, {});
        if (link_->Writing.empty()) return;
        asio::async_write(link_->Socket, asio::buffer(link_->Writing), Then(&Worker::OnWritten));
    }

    void OnWritten(size_t /*size*/) { WriteWaiting(); }

    void DropLink() {
        std::error_code ignored;
        link_->Resolver.cancel();
        link_->Socket.close(ignored);
        link_.reset();
        Connected = false;
    }

    TcpClient& client_;
    std::shared_ptr<Link> link_;
    std::thread thread_;  ///< Last, as it starts at once.
};

TcpClient::TcpClient(std::string address, uint16_t port)
    : worker_(std::make_unique<Worker>(*this, std::move(address), port)) {}

TcpClient::~TcpClient() {
    Shutdown();
}

const std::string& TcpClient::Id() const {
    return worker_->Id;
}

bool TcpClient::IsConnected() const {
    return worker_->Connected;
}

void TcpClient::SetEndpoint(std::string address, uint16_t port) {
    // Runs at once when called on the client's thread, as from a callback, and is queued
    // otherwise.
    asio::dispatch(worker_->Context, [this, address = std::move(address), port] {
        worker_->Address = address;
        worker_->Port = port;
    });
}

void TcpClient::ConnectAsync() {
    asio::dispatch(worker_->Context, [this] { worker_->Connect(); });
}

void TcpClient::DisconnectAsync() {
    asio::dispatch(worker_->Context, [this] { worker_->Close(); });
}

// True means that the bytes were accepted, not that they were sent.
bool TcpClient::SendAsync(std::string bytes) {
    if (!IsConnected()) return false;
    asio::dispatch(worker_->Context, [this, bytes = std::move(bytes)] { worker_->Send(bytes); });
    return true;
}

void TcpClient::After(std::chrono::milliseconds delay, std::function<void()> action) {
    const auto timer = std::make_shared<asio::steady_timer>(worker_->Context, delay);
    // The handler holds the timer, which would otherwise be destroyed here and cancel the wait.
    timer->async_wait([timer, action = std::move(action)](std::error_code /*neverCancelled*/) { action(); });
}

// Called on the client's own thread the action runs in place, so the wait does not block itself.
// What it throws is rethrown to the caller by get(). The thread must still be running.
void TcpClient::RunAndWait(const std::function<void()>& action) {
    std::packaged_task<void()> task(action);
    std::future<void> done = task.get_future();
    asio::dispatch(worker_->Context, [task = std::move(task)]() mutable { task(); });
    done.get();
}

void TcpClient::Shutdown() {
    worker_->Stop();
}

std::optional<std::string> LookUpHost(const std::string& host) {
    asio::io_context context;
    std::error_code error;
    const auto entries = asio::ip::tcp::resolver(context).resolve(host, "", error);
    if (error || entries.empty()) return std::nullopt;
    // A name such as localhost often lists an IPv6 address first, on which few servers listen.
    const auto ipv4 = std::find_if(entries.begin(), entries.end(),
                                   [](const auto& entry) { return entry.endpoint().address().is_v4(); });
    return (ipv4 == entries.end() ? entries.begin() : ipv4)->endpoint().address().to_string();
}

}  // namespace tavo
