/*
 * Serves the news feed, its picture and the avatars over HTTP on the loopback interface. Site
 * binds the port first, because the feed contains the full address of its picture, then adds the
 * routes and starts the listening thread. The feed is built once at the start, while pictures are
 * read from SVG drawings and turned into JPEG on every request.
 */
#include "server/net/web_host.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/json/data_node.h"
#include "engine/json/json_writer.h"
#include "engine/platform/files.h"
#include "engine/render/picture_formats.h"

namespace tavo::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kNewsPicturePath = "/tavoAssets/news.jpeg";
constexpr size_t kWebThreads = 2;
constexpr int kNotFound = 404;

// Gives a list of one article whose fields sit in an inner object: [{"acf": {"TavoNewsId": 1,
// ...}}]. Each key must be followed directly by its value. An article that does not say so is not
// persistent.
std::string NewsFeed(const DataNode& article, const std::string& pictureUrl) {
    JsonWriter json;
    json.BeginList();
    json.BeginObject();
    json.Key("acf");
    json.BeginObject();
    json.Key("TavoNewsId");
    json.Integer(article["id"].As<int>());
    json.Key("TavoNewsTitle");
    json.Text(article["title"].As<std::string>());
    json.Key("TavoNewsBody");
    json.Text(article["body"].As<std::string>());
    json.Key("TavoNewsImageURL");
    json.Text(pictureUrl);
    json.Key("TavoNewsPersistent");
    json.Bool(article.Get("persistent", false));
    json.EndObject();
    json.EndObject();
    json.EndList();
    return json.Take();
}

}  // namespace

class WebHost::Site {
public:
    Site(const std::filesystem::path& folder, uint16_t port) {
        const DataNode article = DataNode::LoadFile(folder / "news.json");
        Address = fmt::format("http://{}:{}", kLoopback, Bind(port));
        ServeText("/wp-json/acf/v3/posts", NewsFeed(article, Address + kNewsPicturePath), "application/json");
        ServeText("/sip.php", kLoopback, "text/plain");
        http_.Get(kNewsPicturePath, [this, folder](const httplib::Request&, httplib::Response& response) {
            SendPicture(folder / "news.svg", response);
        });
        // Only one to nine digits match, so the name can hold no folder separators. A request for
        // 12.jpeg is drawn from avatars/12.svg.
        http_.Get(R"(/tavoAssets/avatars/(\d{1,9})\.jpeg)",
                  [this, folder](const httplib::Request& request, httplib::Response& response) {
                      SendPicture(folder / "avatars" / (request.matches[1].str() + ".svg"), response);
                  });
        // Started last, when the port is bound and all routes are in place. The call inside blocks
        // until the server stops.
        thread_ = std::thread([this] {
            http_.listen_after_bind();
            ended_ = true;
        });
    }

    ~Site() {
        // A stop that comes before the thread has begun to listen would be lost.
        while (!http_.is_running() && !ended_) std::this_thread::yield();
        http_.stop();
        thread_.join();
    }

    std::string Address;

private:
    int Bind(uint16_t port) {
        // The library takes ownership of the pool and deletes it.
        http_.new_task_queue = [] { return new httplib::ThreadPool(kWebThreads); };
        // An idle connection would hold one of the few threads, and delay the exit.
        http_.set_keep_alive_max_count(1);
        // The library's own options would let a second server share the port.
        http_.set_socket_options([](socket_t socket) {
            // Allows a restart to take the port while old connections on it are still winding
            // down. The options must be set before the bind below, which creates the socket.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // Port 0 yields whichever port was free. A fixed 30185 yields 30185 when the bind works
        // and -1 when it does not, which becomes the exception below.
        const int bound = port == 0                             ? http_.bind_to_any_port(kLoopback)
                          : http_.bind_to_port(kLoopback, port) ? port
                                                                : -1;
        if (bound < 0) throw std::system_error(errno, std::generic_category(), fmt::format("web port {}", port));
        return bound;
    }

    void ServeText(const std::string& path, const std::string& text, const char* type) {
        // The handler keeps its own copy of the text, since it runs long after the caller's string
        // is gone.
        http_.Get(path, [text, type](const httplib::Request&, httplib::Response& response) {
            response.set_content(text, type);
        });
    }

    void SendPicture(const std::filesystem::path& drawing, httplib::Response& response) {
        // Both worker threads may be asked for pictures at once; the lock lets them draw one at a
        // time.
        const std::scoped_lock lock(drawing_);
        const std::optional<std::string> svg = ReadFile(drawing);
        // A drawing that cannot be read and one that cannot be rasterised both end as 404.
        if (const std::optional<Picture> picture = svg ? RasteriseSvg(*svg) : std::nullopt) {
            response.set_content(EncodeJpeg(*picture), "image/jpeg");
        } else {
            response.status = kNotFound;
        }
    }

    httplib::Server http_;
    std::mutex drawing_;
    // Set once listening is over, for whatever reason. Without it the destructor would wait
    // forever for a server that had failed to run.
    std::atomic<bool> ended_ = false;
    std::thread thread_;
};

WebHost::WebHost(const std::filesystem::path& worldFolder, uint16_t port)
    : site_(std::make_unique<Site>(worldFolder, port)) {}

WebHost::~WebHost() = default;

const std::string& WebHost::Address() const {
    return site_->Address;
}

}  // namespace tavo::server
