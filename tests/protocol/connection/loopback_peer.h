#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::test {

/// A listener on a free loopback port that does nothing by itself: the test decides what it says and when it drops.
class LoopbackPeer {
public:
    /// Until Listen, connections to its port are refused.
    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    uint16_t Port() const { return port_; }
    void Listen() const;

    /// Accepts and reads whatever is waiting.
    void Poll();

    /// Everything that each connection has sent, in the order of their arrival.
    const std::vector<std::string>& Received() const { return received_; }
    size_t Connections() const { return sockets_.size(); }
    size_t OpenConnections() const;

    /// These act on the newest connection. Send gives up when the client has closed it.
    void Send(std::string_view bytes) const;
    void Drop();

private:
    static constexpr int kClosed = -1;

    int listener_;
    uint16_t port_ = 0;
    std::vector<int> sockets_;
    std::vector<std::string> received_;
};

}  // namespace tavo::test
