#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace TestSupport {

// The test HTTP server (tests/support/http_test_server.py) running in a python3 child
// process on 127.0.0.1 at a port it picked; stopped when the object goes away.
class LocalHttpServer {
public:
    // Starts the server and waits until it reports its port; throws when it cannot.
    LocalHttpServer();
    // Starts another python3 server script (path from the source folder) with `arguments`;
    // its first line of output ends with its port (such as "listening on 127.0.0.1:PORT").
    LocalHttpServer(const std::string& script, const std::vector<std::string>& arguments);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path` (which starts with "/").
    std::string Url(const std::string& path) const;

private:
    void Start(const std::string& script, const std::vector<std::string>& arguments);
    void Stop();

    pid_t pid_ = -1;
    int inputFd_ = -1;  // the server's standard input
    int port_ = 0;
};

}  // namespace TestSupport
