#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tavo::server {

/// Names one accepted connection; never reused by its host.
using ConnectionId = uint64_t;

/// How much has gone through one connection, for a client that waits until it has seen every answer.
struct Traffic {
    uint64_t BytesServed = 0;  ///< Read and fully handled.
    uint64_t BytesSent = 0;    ///< Written, or queued for that.
};

/// Accepts connections on the loopback interface and moves their bytes. Knows nothing of messages.
/// It runs on a thread of its own, which makes the listener's calls and is the only one that may use the operations
/// below Run.
class TcpHost {
public:
    struct Listener {
        /// Returns whether the connection is to stay open.
        std::function<bool(ConnectionId, std::string_view bytes)> OnBytes;
        std::function<void(ConnectionId)> OnClosed;
        /// Called a few times a second.
        std::function<void()> OnPulse;
    };

    explicit TcpHost(Listener listener);
    ~TcpHost();

    /// Starts accepting and returns the port, a free one for 0. Throws std::system_error when it is taken.
    uint16_t Listen(uint16_t port);
    void StopListening();

    /// Runs `work` on the host's thread and waits for it. Passes on what it throws.
    void Run(const std::function<void()>& work);

    void Send(ConnectionId id, std::string_view bytes);
    void CloseAll();
    /// One entry for each open connection.
    std::vector<Traffic> Connections() const;

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}  // namespace tavo::server
