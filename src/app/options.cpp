/*
 * Turns the command line into Options. Declare tells the parser about each option: some are bound
 * straight to a field, the others go through a Take function that checks the text and stores the
 * result, often as an entry in Settings. The Take functions throw UsageError, and ParseOptions
 * turns the parser's own errors into the same type, so a caller has one kind of failure to handle.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/environment.h"
#include "engine/platform/links.h"
#include "scenes/dev/dev_scenes.h"

namespace tavo {
namespace {

constexpr int kSmallestSidePixels = 240;
constexpr int kLargestSidePixels = 8192;
constexpr int kHighestPort = 65535;

std::optional<int> WholeNumberWithin(std::string_view text, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "80a" and an empty text are refused, and so is a
    // number too large for an int.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && number >= lowest && number <= highest ? std::optional(number) : std::nullopt;
}

void TakeSize(Options& options, std::string_view text) {
    const size_t cross = text.find('x');
    const auto width = WholeNumberWithin(text.substr(0, cross), kSmallestSidePixels, kLargestSidePixels);
    // Without an 'x', cross is npos and cross + 1 wraps round to 0, so "800" would be read as both
    // width and height. The test for npos below is what refuses it.
    const auto height = WholeNumberWithin(text.substr(cross + 1), kSmallestSidePixels, kLargestSidePixels);
    if (cross == std::string_view::npos || !width || !height) {
        throw UsageError(
            fmt::format("--size: expected WIDTHxHEIGHT, each from {} to {}", kSmallestSidePixels, kLargestSidePixels));
    }
    options.Size = {*width, *height};
}

/// An IPv6 address stands in brackets when a port follows it.
void TakeServer(Options& options, std::string_view host) {
    const size_t colon = host.rfind(':');
    // A colon starts a port if it is the only one or follows a bracket. "host:7000" and
    // "[a::b]:7000" have port 7000, while "a::b" and "[a::b]" are hosts without a port.
    if (colon != std::string_view::npos && (host.find(':') == colon || host.substr(0, colon).ends_with(']'))) {
        const std::optional<int> port = WholeNumberWithin(host.substr(colon + 1), 1, kHighestPort);
        if (!port) throw UsageError(fmt::format("--server: the port must be from 1 to {}", kHighestPort));
        options.Settings["GameServerPort"] = std::to_string(*port);
        host = host.substr(0, colon);
    }
    // The brackets only set the address apart from the port, so they are not stored: "[a::b]"
    // becomes "a::b".
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.empty()) throw UsageError("--server: expected HOST[:PORT]");
    options.Settings["GameServerHost"] = host;
}

void TakeWebHost(Options& options, std::string_view text) {
    // Only a text with no scheme gets https. One that names another scheme is kept as it is, for
    // the check below to judge.
    std::string url = fmt::format("{}{}", text.find("://") == std::string_view::npos ? "https://" : "", text);
    if (!IsWebLink(url)) throw UsageError("--web: expected an http or https address");
    while (url.ends_with('/')) url.pop_back();
    options.Settings["WebHost"] = url;
}

void TakeUserId(Options& options, std::string_view id) {
    options.Settings["UserId"] = id;
}

void TakeSetting(Options& options, std::string_view text) {
    // The first equals sign splits the text, so a value may contain more of them: "A=b=c" sets A
    // to "b=c". Setting the same key again replaces the earlier value.
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) throw UsageError("--set: expected KEY=VALUE");
    options.Settings[std::string(text.substr(0, equals))] = text.substr(equals + 1);
}

void Declare(CLI::App& parser, Options& options) {
    const auto add = [&](const char* name, const char* value, void (*take)(Options&, std::string_view),
                         const char* help) {
        // The parser calls this after Declare has returned, so take is captured by value. The
        // options are held by reference and must outlive the parsing.
        const auto takeValue = [&options, take](const std::string& text) { take(options, text); };
        return parser.add_option(name)->description(help)->type_name(value)->expected(1)->take_all()->each(takeValue);
    };
    std::vector<std::string> sceneNames;
    for (const DevScene& scene : DevScenes()) sceneNames.emplace_back(scene.Name);

    add("--size", "WxH", TakeSize, "The window's size (1280x720); a tall window is a phone held upright");
    parser.add_option("--data-dir", options.DataFolder, "Where the player's files are kept (tavo under XDG_DATA_HOME)")
        ->type_name("DIR");
    add("--server", "HOST[:PORT]", TakeServer, "The game server");
    add("--web", "URL", TakeWebHost, "The web host of the news and the avatars (https unless it says http)");
    add("--user-id", "ID", TakeUserId, "Connect at once, with this as the token");
    add("--set", "KEY=VALUE", TakeSetting, "Override a setting of assets/settings.conf; may be repeated");
    // The flag is kept in a variable because --scene needs it: naming a scene without --dev is an
    // error.
    CLI::Option* development = parser.add_flag("--dev", options.Development, "Behave as a development build");
    parser.add_option("--scene", options.Scene, "Load a development scene in place of the town")
        ->type_name("NAME")
        ->check(CLI::IsMember(sceneNames))
        ->needs(development);
    parser.add_flag("--verbose", options.Verbose, "Log info lines too, not only warnings and errors");
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& out) {
    Options options{.DataFolder = DefaultDataFolder()};
    CLI::App parser("Tavo: build a town, craft, trade and fight in the arena.", "tavo");
    Declare(parser, options);
    // A UsageError from a Take function is not a CLI::ParseError, so it passes through the
    // handlers below unchanged.
    try {
        // This overload of parse expects the arguments in reverse, so "--size 800x600" is handed
        // over as "800x600", "--size".
        parser.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first or the help would be
        // reported as a mistake.
        out << parser.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // Tested only after parsing, since --data-dir may have filled in a default that was empty.
    if (options.DataFolder.empty()) throw UsageError("--data-dir: there is no home folder, so name one");
    return options;
}

}  // namespace tavo
