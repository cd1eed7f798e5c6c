#pragma once
// Starts the real ostrel-server on an ephemeral loopback port for a test
// and stops it again. The port is read from its "listening on" line.
#include <string>
#include <vector>

namespace ostrel::testing {

class ServerProcess {
public:
    // Starts `ostrel-server --port 0 --data <fresh dir> [extra...]`.
    explicit ServerProcess(std::vector<std::string> extraArgs = {}, std::string dataDir = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::string& dataDir() const { return dataDir_; }
    void stop();

    // Runs the executable with these arguments to the end; its exit status.
    static int runTool(const std::vector<std::string>& args);
    // A fresh empty folder under the build tree.
    static std::string freshDir(const std::string& tag);

private:
    int pid_ = -1;
    int port_ = 0;
    std::string dataDir_;
};

}  // namespace ostrel::testing
