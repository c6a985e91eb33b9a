#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace tavo {

/// An asynchronous TCP client that can connect again and again. Its operations may be called from any thread; its
/// notifications come one at a time on a thread of its own. A derived class calls Shutdown in its destructor.
class TcpClient {
public:
    /// `address` is an IP address or a host name.
    TcpClient(std::string address, uint16_t port);
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    virtual ~TcpClient();

    /// A GUID that tells this client from others in the log.
    const std::string& Id() const;
    bool IsConnected() const;

    /// Where the next attempts go.
    void SetEndpoint(std::string address, uint16_t port);

    /// Does nothing while connecting or connected. An attempt that fails ends in OnError and OnDisconnected.
    void ConnectAsync();
    /// Ends the connection, or the attempt at one.
    void DisconnectAsync();
    /// Writes `bytes` after those given earlier. False, and nothing is sent, when not connected.
    bool SendAsync(std::string bytes);

    /// Runs `action` on the client's thread after `delay` of wall-clock time.
    void After(std::chrono::milliseconds delay, std::function<void()> action);

    /// Closes the socket without a notification and ends the thread for good. Not for the client's own thread.
    void Shutdown();

protected:
    /// Runs `action` on the client's thread and waits for it.
    void RunAndWait(const std::function<void()>& action);

    /// What is sent from here goes out before anything that another thread sends.
    virtual void OnConnected() {}
    virtual void OnDisconnected() {}
    virtual void OnReceived(const char* /*buffer*/, size_t /*offset*/, size_t /*size*/) {}
    /// Not for an orderly close by either side.
    virtual void OnError(std::error_code /*error*/) {}

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

/// Asks the name service for `host`, blocking. Yields its first address, those of IPv4 before others.
std::optional<std::string> LookUpHost(const std::string& host);

}  // namespace tavo
