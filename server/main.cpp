/*
 * Runs the local server as a command-line program. Run puts defaults into the options, lets the
 * arguments override them and calls Serve, which prints the addresses and sleeps until a signal
 * ends it. Errors from the arguments or the start-up travel up to main, which prints them and
 * returns a failure code.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/local_server.h"

namespace {

constexpr uint16_t kDefaultPort = 30184;
constexpr uint16_t kDefaultWebPort = 30185;

std::filesystem::path DefaultDataFolder() {
    // An empty variable counts as unset. With only HOME=/srv/play the result is
    // /srv/play/.local/share/tavo-server; without HOME it lies under the current folder.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / "tavo-server";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tavo-server";
}

/// Serves until SIGINT or SIGTERM.
void Serve(const tavo::server::ServerOptions& options) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Threads inherit the mask of the thread that creates them.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const tavo::server::LocalServer server(options);
    fmt::print("server 127.0.0.1:{}\nweb {}\n", server.Port(), server.WebAddress());
    // Output to a pipe is buffered, so a program waiting for these lines would not see them
    // without the flush.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys the server, which ends its threads in order.
    sigwait(&endings, &received);
}

int Run(int argc, char** argv) {
    uint16_t webPort = kDefaultWebPort;
    tavo::server::ServerOptions options{
        .Port = kDefaultPort, .DataFolder = DefaultDataFolder(), .Seed = tavo::Random().Next()};
    CLI::App app("Tavo's local server. Prints the values for the game's --server and --web once it is ready.");
    // The help text captures each value as it is now, so the defaults must be set before the
    // options are added.
    app.add_option("--port", options.Port, "The game port; 0 takes a free one")->capture_default_str();
    app.add_option("--web-port", webPort, "The port of the news and the avatars; 0 takes a free one")
        ->capture_default_str();
    app.add_option("--data-dir", options.DataFolder, "Where the players are saved")->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help arrives as an exception too; left to main, it would be reported as a failure.
        return app.exit(help);
    }
    options.WebPort = webPort;
    Serve(options);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tavo-server: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
