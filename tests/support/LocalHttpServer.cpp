/*
 * Starts a python3 script as a child process, learns its port from the first line it prints, and
 * ends it again. Both constructors go through Start, which wires two pipes to the child, spawns it
 * and blocks in ReadFirstLine until the port is known, so a constructed object has a usable port.
 * The child is held by its process id and by the write end of its standard input. Stop gives up
 * both, and it serves the destructor as well as the failure paths in Start.
 */
#include "support/LocalHttpServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace TestSupport {

namespace {

constexpr const char* kScript = "tests/support/http_test_server.py";
// How long python may take to start and report its port.
constexpr int kStartupMs = 30'000;

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error("LocalHttpServer: " + what);
}

// Reads the first line the child writes to `fd`, giving up after kStartupMs.
std::string ReadFirstLine(int fd, const std::string& script) {
    std::string line;
    int waitedMs = 0;
    while (line.find('\n') == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        int result = ::poll(&ready, 1, 100);
        if (result < 0 && errno != EINTR)
            throw Failure(std::string("poll: ") + std::strerror(errno));
        // Idle rounds are what the limit counts: 300 rounds of 100 ms make up the 30,000 ms.
        // Output that arrives without a newline is kept, and the wait goes on.
        if (result <= 0) {
            waitedMs += 100;
            if (waitedMs >= kStartupMs)
                throw Failure("no port reported by " + script);
            continue;
        }
        char buffer[64];
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 means the pipe's last writer is gone, so the child ended before it finished
        // its line.
        if (got <= 0) throw Failure(script + " exited before reporting its port");
        line.append(buffer, static_cast<std::size_t>(got));
    }
    return line.substr(0, line.find('\n'));
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    Start(kScript, {});
}

LocalHttpServer::LocalHttpServer(const std::string& script,
                                 const std::vector<std::string>& arguments) {
    Start(script, arguments);
}

void LocalHttpServer::Start(const std::string& scriptPath, const std::vector<std::string>& arguments) {
    const std::string script = std::string(MIRKZAL_SOURCE_DIR) + "/" + scriptPath;
    // Close-on-exec, so no other child inherits them; the spawn's dup2 clears the flag
    // on the child's own copies. The server exits when its standard input ends, which
    // also happens when this process dies without running the destructor.
    int output[2];
    int input[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        throw Failure(std::string("pipe: ") + std::strerror(errno));
    if (::pipe2(input, O_CLOEXEC) != 0) {
        ::close(output[0]);
        ::close(output[1]);
        throw Failure(std::string("pipe: ") + std::strerror(errno));
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);

    std::string program = "python3";
    // Standard output is a pipe here, which python would otherwise buffer in blocks, and the port
    // line could stay inside the child.
    std::string unbuffered = "-u";
    std::vector<std::string> words{program, unbuffered, script};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings in words, so the list must be complete before this loop
    // and must outlive the spawn call.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int spawned = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    // After this the parent closes its copies of the child's pipe ends. If it kept output[1],
    // ReadFirstLine would never see the end of the stream when the child dies early.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    ::close(input[0]);
    inputFd_ = input[1];
    if (spawned != 0) {
        ::close(output[0]);
        // After a failed spawn the process id is not usable, and Stop must not signal or wait for
        // it. The error is the call's return value, not errno.
        pid_ = -1;
        Stop();
        throw Failure("cannot start python3: " + std::string(std::strerror(spawned)));
    }

    try {
        const std::string line = ReadFirstLine(output[0], script);
        const std::size_t colon = line.rfind(':');
        const std::string digits = colon == std::string::npos ? line : line.substr(colon + 1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port_);
        if (error != std::errc() || end != digits.data() + digits.size() || port_ <= 0 ||
            port_ > 65535) {
            throw Failure("bad port line \"" + line + "\" from " + script);
        }
    } catch (...) {
        ::close(output[0]);
        // The destructor does not run for a constructor that throws, so the child has to be ended
        // here.
        Stop();
        throw;
    }
    ::close(output[0]);
}

LocalHttpServer::~LocalHttpServer() {
    Stop();
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Can be called repeatedly, because both handles go back to -1. The wait reaps the child, so no
// zombie process is left behind.
void LocalHttpServer::Stop() {
    if (inputFd_ >= 0) ::close(inputFd_);
    inputFd_ = -1;
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

}  // namespace TestSupport
