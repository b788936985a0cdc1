#include "support/SocialServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace TestSupport {

bool SocialServer::PythonAvailable() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry in PATH is passed over, so the current folder is not searched.
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / "python3";
        if (::access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

SocialServer::SocialServer(const std::string& dataJson) {
    std::string data = std::string(MIRKZAL_SOURCE_DIR) + "/scripts/social-data.json";
    if (!dataJson.empty()) {
        data = (folder_ / "social-data.json").string();
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the server starts. The file lives in folder_, which is declared before
        // server_ and therefore outlives it.
        std::ofstream(data) << dataJson;
    }
    server_ = std::make_unique<LocalHttpServer>(
        "scripts/social-server",
        std::vector<std::string>{"--data", data, "--port", "0", "--stdin-lifeline"});
}

void SocialServer::SetMode(const std::string& mode) {
    int status = 0;
    // The mode is put into the JSON text unescaped, so it must hold no quotes or backslashes.
    Request("POST", "/_mode", "{\"mode\":\"" + mode + "\"}", &status);
    if (status != 200) throw std::runtime_error("the stand-in did not take the mode " + mode);
}

std::string SocialServer::State() const {
    return Request("GET", "/_state");
}

std::string SocialServer::Request(const std::string& method, const std::string& path,
                                  const std::string& body, int* status) const {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error(std::string("connect: ") + std::strerror(errno));
    }
    // "Connection: close" asks the server to close after its answer, and that close is what ends
    // the receive loop below.
    const std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                "Connection: close\r\nContent-Type: application/json\r\n" +
                                "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                                body;
    std::size_t sent = 0;
    while (sent < request.size()) {
        // One send may take only part of the request, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE that would end
        // the test program.
        ssize_t wrote = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        sent += static_cast<std::size_t>(wrote);
    }
    std::string answer;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    const std::size_t space = answer.find(' ');
    // In "HTTP/1.1 200 OK" the number after the first space gives 200. An answer without a space
    // gives 0, which SetMode treats as a failure.
    if (status != nullptr) *status = space == std::string::npos ? 0 : std::atoi(answer.c_str() + space + 1);
    const std::size_t split = answer.find("\r\n\r\n");
    // The body starts after the four characters of the blank line; an answer without one gives an
    // empty body.
    return split == std::string::npos ? std::string() : answer.substr(split + 4);
}

}  // namespace TestSupport
