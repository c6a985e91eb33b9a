/*
 * A small TCP server on the loopback address that records what each connection sends. Nothing runs
 * in the background: connections and bytes are taken in only when Poll is called. The sockets and
 * their received texts share an index, so a closed socket keeps its place as kClosed.
 */
#include "tests/protocol/connection/loopback_peer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavo::test {

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port is left at 0, so the system picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
    port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    for (const int socket : sockets_) {
        if (socket != kClosed) close(socket);
    }
    close(listener_);
}

void LoopbackPeer::Listen() const {
    listen(listener_, SOMAXCONN);
}

void LoopbackPeer::Poll() {
    // The listener doesn't block, so accept fails once no connection is waiting and the loop ends.
    for (int socket = 0; (socket = accept(listener_, nullptr, nullptr)) >= 0;) {
        sockets_.push_back(socket);
        received_.emplace_back();
    }
    std::array<char, 65536> buffer{};
    for (size_t index = 0; index < sockets_.size(); ++index) {
        if (sockets_[index] == kClosed) continue;
        ssize_t size = 0;
        while ((size = recv(sockets_[index], buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
            received_[index].append(buffer.data(), size);
        }
        // A size of 0 means the other end has closed. EAGAIN only means there is nothing to read
        // yet.
        if (size == 0 || errno != EAGAIN) close(std::exchange(sockets_[index], kClosed));
    }
}

size_t LoopbackPeer::OpenConnections() const {
    return sockets_.size() - std::ranges::count(sockets_, kClosed);
}

// Writes to the newest connection, so one must have been accepted. A partial send goes on with the
// rest.
void LoopbackPeer::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent = send(sockets_.back(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return;
        bytes.remove_prefix(sent);
    }
}

void LoopbackPeer::Drop() {
    close(std::exchange(sockets_.back(), kClosed));
}

}  // namespace tavo::test
