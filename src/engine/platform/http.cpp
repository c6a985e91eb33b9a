/*
 * Fetches web addresses with curl on one worker thread and hands the answers to callbacks on the
 * main thread. Get makes a Transfer and gives it to the engine's Client, which keeps it in a map
 * and queues its curl handle for the worker. The worker drives all handles through one multi
 * handle and posts the result of each finished one to the main thread, where Finish takes the
 * Transfer out of the map and reports it. Only the queue of waiting handles is shared under the
 * mutex.
 */
#include "engine/platform/http.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/time/background.h"

namespace tavo::Http {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr int kIdlePollMilliseconds = 60'000;

/// One request. Only the worker thread touches it between its start and its end.
class Transfer {
public:
    Transfer(const std::string& url, HttpLimits limits, std::function<void(const HttpResponse&)> onDone)
        : maxBodyBytes_(limits.MaxBodyBytes), onDone_(std::move(onDone)) {
        CURL* curl = Handle();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "https");
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // To curl a timeout of 0 means no limit.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Timeout.count()));
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tavo");
        // Keeps curl from using signals for its timeouts, which does not go with several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // A proxy named by the environment cannot reach a server on this device.
        if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) {
            curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        }
        // Without this, giving up waits for a name lookup that may hang.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this bare pointer, so a Transfer must stay at its address; hence it is
        // neither copied nor moved.
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() = default;

    CURL* Handle() const { return handle_.get(); }

    // Turns curl's result into a response. A write error can only come from Receive refusing data,
    // so it stands for a body over the limit. An answer of 404 fails with "HTTP status 404" but
    // still carries its body; after a curl error the body stays empty, though the status may be
    // set.
    void Report(CURLcode result) {
        constexpr long kFirstSuccess = 200;
        constexpr long kLastSuccess = 299;
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.Status = static_cast<int>(status)};
        if (result == CURLE_WRITE_ERROR) {
            response.Error = fmt::format("The answer is larger than {} bytes", maxBodyBytes_);
        } else if (result != CURLE_OK) {
            response.Error = curl_easy_strerror(result);
        } else {
            response.Body = std::move(body_);
            if (status < kFirstSuccess || status > kLastSuccess) response.Error = fmt::format("HTTP status {}", status);
        }
        onDone_(response);
    }

private:
    static size_t Receive(const char* data, size_t /*itemBytes*/, size_t bytes, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more are taken and 3 end the transfer.
        if (bytes > self.maxBodyBytes_ - self.body_.size()) return CURL_WRITEFUNC_ERROR;
        self.body_.append(data, bytes);
        return bytes;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), &curl_easy_cleanup};
    size_t maxBodyBytes_;
    std::string body_;
    std::function<void(const HttpResponse&)> onDone_;
};

/// Runs every transfer on one thread of its own, so that a slow host holds up neither the workers nor the exit.
class Client {
public:
    Client() = default;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() {
        // The stop is requested before the wakeup, or the worker could go back to sleep for up to
        // a minute. Once it has joined, the handles can be detached here, before their transfers
        // free them. Callbacks still outstanding are not run.
        worker_.request_stop();
        curl_multi_wakeup(multi_.get());
        worker_.join();
        for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        CURL* handle = transfer->Handle();
        // Stored before the handle is queued, so that Finish is sure to find it.
        transfers_.emplace(handle, std::move(transfer));
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(handle);
        curl_multi_wakeup(multi_.get());
    }

private:
    static CURLM* NewMultiHandle() {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (CURL* handle : TakeWaiting()) curl_multi_add_handle(multi_.get(), handle);
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
                // Copied out first, as the message does not survive the removal of its handle.
                CURL* handle = message->easy_handle;
                const CURLcode result = message->data.result;
                curl_multi_remove_handle(multi_.get(), handle);
                mainThread_->Post([handle, result] { EngineState<Client>().Finish(handle, result); });
            }
            // Sleeps until a socket or timer needs curl, or Start or the destructor wakes it; a
            // wakeup sent just before the call still counts.
            curl_multi_poll(multi_.get(), nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
    }

    std::vector<CURL*> TakeWaiting() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(waiting_, {});
    }

    // Taken out of the map before reporting, so that the callback may start another request while
    // its own Transfer stays alive until Report returns.
    void Finish(CURL* handle, CURLcode result) { transfers_.extract(handle).mapped()->Report(result); }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{NewMultiHandle(), &curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;  ///< Main thread only.
    std::shared_ptr<MainThreadQueue> mainThread_ = EngineState<Background>().MainThread();
    std::mutex mutex_;
    std::vector<CURL*> waiting_;
    // Declared last: the thread starts at once and uses the members above.
    std::jthread worker_{[this](const std::stop_token& stop) { Serve(stop); }};
};

}  // namespace

void Get(const std::string& url, std::function<void(const HttpResponse&)> onDone, HttpLimits limits) {
    auto& client = EngineState<Client>();
    client.Start(std::make_unique<Transfer>(url, limits, std::move(onDone)));
}

}  // namespace tavo::Http
