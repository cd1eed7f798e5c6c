/*
 * Runs the ostrel-server executable as a child process for tests. The constructor spawns it with a
 * pipe as its standard output and blocks on the first line, from which it takes the port. stop()
 * terminates and reaps the child, and the destructor calls it too. runTool() uses the same spawn
 * helper but waits for the child to end by itself.
 */
#include "server_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace ostrel::testing {
namespace {

// Returns the child's pid, or -1 if it could not be started. A negative stdoutFd leaves the child
// on the caller's standard output. argv holds pointers into exe and copy, so both must stay
// unchanged until posix_spawn returns.
int spawn(const std::vector<std::string>& args, int stdoutFd) {
    std::vector<char*> argv;
    std::string exe = OSTREL_SERVER_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&fa, stdoutFd, 1);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

}  // namespace

std::string ServerProcess::freshDir(const std::string& tag) {
    // The pid separates test processes that run side by side, the counter separates calls within
    // one: "server-4242-0", then "server-4242-1".
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::path(OSTREL_BINARY_DIR) / "test-tmp" /
               (tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

ServerProcess::ServerProcess(std::vector<std::string> extra, std::string dataDir)
    : dataDir_(dataDir.empty() ? freshDir("server") : std::move(dataDir)) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> args{"--port", "0", "--data", dataDir_};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = spawn(args, fds[1]);
    // The parent's write end must go before reading, or fgets would wait forever on a child that
    // exits without printing.
    close(fds[1]);
    // Blocks until the server has bound its socket and said where.
    FILE* out = fdopen(fds[0], "r");
    char line[256] = {};
    if (pid_ > 0 && out && fgets(line, sizeof line, out)) {
        std::string s = line;
        // The port follows the last colon: a line ending in ":40123" gives 40123, as stoi stops at
        // the newline.
        auto colon = s.rfind(':');
        if (s.rfind("listening on ", 0) == 0 && colon != std::string::npos) port_ = std::stoi(s.substr(colon + 1));
    }
    if (out) fclose(out);
    if (port_ == 0) {
        // The destructor does not run when a constructor throws, so the child is stopped here.
        stop();
        throw std::runtime_error("ostrel-server did not start");
    }
}

ServerProcess::~ServerProcess() { stop(); }

void ServerProcess::stop() {
    // Makes a second call harmless, and keeps kill() from getting -1, which would signal every
    // process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

int ServerProcess::runTool(const std::vector<std::string>& args) {
    int pid = spawn(args, -1);
    if (pid <= 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1, the same as one that did not
    // start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ostrel::testing
