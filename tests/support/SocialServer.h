#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/HttpSocialNetwork.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace TestSupport {

// The social network's stand-in (scripts/social-server) on 127.0.0.1 at a port it picked,
// serving the sample data file or one given as JSON text; stopped when the object goes.
class SocialServer {
public:
    // Whether python3 is on the PATH (tests that need the stand-in skip without it).
    static bool PythonAvailable();
    // The sample data (scripts/social-data.json), or `dataJson` when given.
    explicit SocialServer(const std::string& dataJson = "");

    int Port() const { return server_->Port(); }
    // "http://127.0.0.1:<port>".
    std::string Url() const { return server_->Url(""); }
    // The client's options for this stand-in (or `url` when given), its session file in
    // `folder`.
    Platform::HttpSocialNetwork::Options ClientOptions(const std::filesystem::path& folder,
                                                       const std::string& url = "") const {
        Platform::HttpSocialNetwork::Options options;
        options.url = url.empty() ? Url() : url;
        options.appId = "mirkzal";
        options.sessionFile = folder / Platform::HttpSocialNetwork::kSessionFile;
        return options;
    }

    // The stand-in's test hooks: "ok", "down" (every answer 503) or "garbage" (every answer
    // 200 with a body that is not JSON). Throws when the stand-in does not take it.
    void SetMode(const std::string& mode);
    // GET /_state: the posted scores and the issued tokens, as JSON text.
    std::string State() const;

    // A blocking request to the stand-in; the answer's body, its status in `status`.
    std::string Request(const std::string& method, const std::string& path,
                        const std::string& body = "", int* status = nullptr) const;

private:
    TempDir folder_;
    std::unique_ptr<LocalHttpServer> server_;
};

}  // namespace TestSupport
