// The kill soak of tools/kill-soak.sh:
//   kill_soak --server URL --dir DIR [--trials 10000]
// Each trial forks a child that writes preferences and downloads a song
// from ostrel-server, reporting through a pipe every write once it has
// returned and every download once it is in place; the parent kills it with
// SIGKILL at a random moment, then checks: the store opens as the same
// store (nothing set aside), passes SQLite's integrity check, holds every
// reported write (or a later one), and every song under its final name is
// whole (partial downloads only ever under their temporary name).
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "platform/net/http.h"
#include "platform/prefs/store.h"

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

constexpr int kSlots = 40;

struct Report {
    char kind;     // 'w' a write returned, 'f' a file in place
    int slot;
    long long value;
};

std::string songUrl(const std::string& server, int song) {
    return server + "/storage/o/OstrelGame%2FFeelTheBeat%2Fftb" + std::to_string(song) + ".mp3?alt=media";
}

[[noreturn]] void child(const fs::path& dir, const std::string& server, long long base, int out) {
    auto store = prefs::Store::open(dir / "prefs.db");
    int song = 0;
    auto download = net::download(songUrl(server, song), (dir / ("song" + std::to_string(song) + ".mp3")).string());
    for (long long v = base;; ++v) {
        int slot = int(v % kSlots);
        if (v % 2) store->setInt("i" + std::to_string(slot), int(v % 1000000000));
        else store->setString("s" + std::to_string(slot), "value " + std::to_string(v));
        Report r{'w', slot, v};
        if (write(out, &r, sizeof r) != ssize_t(sizeof r)) _exit(1);
        net::poll();
        if (download->isDone()) {
            if (download->succeeded()) {
                Report f{'f', song, 0};
                if (write(out, &f, sizeof f) != ssize_t(sizeof f)) _exit(1);
            }
            song = (song + 1) % 3;
            download = net::download(songUrl(server, song), (dir / ("song" + std::to_string(song) + ".mp3")).string());
        }
    }
}

bool integrityOk(const fs::path& file) {
    if (!fs::exists(file)) return true;  // killed before it made one
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string server;
    fs::path dir;
    int trials = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--server") server = argv[i + 1];
        else if (k == "--dir") dir = argv[i + 1];
        else if (k == "--trials") trials = std::stoi(argv[i + 1]);
    }
    if (server.empty() || dir.empty()) return std::fprintf(stderr, "usage: kill_soak --server URL --dir DIR [--trials N]\n"), 2;
    fs::remove_all(dir);
    fs::create_directories(dir);

    // The whole songs, as the server sends them. Fetched in a child of its
    // own, so the parent holds no connection its children would inherit.
    std::map<int, std::uintmax_t> songSize;
    {
        int fds[2];
        if (pipe(fds) != 0) return 2;
        if (fork() == 0) {
            for (int s = 0; s < 3; ++s) {
                auto r = net::getBytes(songUrl(server, s));
                while (!r->isDone()) net::waitForProgress(0.05);
                std::uintmax_t n = r->succeeded() ? r->bytes().size() : 0;
                if (write(fds[1], &n, sizeof n) != ssize_t(sizeof n)) _exit(1);
            }
            _exit(0);
        }
        close(fds[1]);
        for (int s = 0; s < 3; ++s) {
            std::uintmax_t n = 0;
            if (read(fds[0], &n, sizeof n) != ssize_t(sizeof n) || n == 0)
                return std::fprintf(stderr, "cannot fetch song %d from %s\n", s, server.c_str()), 2;
            songSize[s] = n;
        }
        close(fds[0]);
        wait(nullptr);
    }

    std::mt19937 rng(12345);
    std::map<int, long long> lastInt, lastString;  // newest reported value of each slot
    long long base = 0;
    long writes = 0, files = 0, lost = 0, corrupt = 0, half = 0, setAside = 0;
    for (int t = 0; t < trials; ++t) {
        int fds[2];
        if (pipe(fds) != 0) return 2;
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            child(dir, server, base, fds[1]);
        }
        close(fds[1]);
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        // A random moment: early (while opening), or well into the writes.
        auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(rng() % 50000);
        Report r{};
        long long highest = base;
        auto take = [&] {
            while (read(fds[0], &r, sizeof r) == ssize_t(sizeof r)) {
                if (r.kind == 'w') {
                    (r.value % 2 ? lastInt : lastString)[r.slot] = r.value;
                    highest = std::max(highest, r.value);
                    ++writes;
                } else {
                    ++files;
                }
            }
        };
        while (std::chrono::steady_clock::now() < until) {
            take();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        take();  // reports already in the pipe were writes that had returned
        close(fds[0]);
        base = highest + 1;

        if (!integrityOk(dir / "prefs.db")) ++corrupt;
        {
            auto store = prefs::Store::open(dir / "prefs.db");
            for (auto& [slot, v] : lastInt) {
                // Later writes to the slot may have landed unreported; never an earlier one.
                int have = store->getInt("i" + std::to_string(slot), -1);
                if (have < int(v % 1000000000)) ++lost;
            }
            for (auto& [slot, v] : lastString) {
                std::string have = store->getString("s" + std::to_string(slot), "");
                long long n = have.rfind("value ", 0) == 0 ? std::stoll(have.substr(6)) : -1;
                if (n < v) ++lost;
            }
        }
        for (auto& e : fs::directory_iterator(dir)) {
            std::string name = e.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos) {
                ++setAside;
                fs::remove(e.path());
            }
            if (name.size() > 4 && name.substr(name.size() - 4) == ".mp3") {
                int s = name[4] - '0';
                if (fs::file_size(e.path()) != songSize[s]) ++half;
            }
            // What a killed download leaves, the app clears at its next visit.
            if (name.find(".part") != std::string::npos) fs::remove(e.path());
        }
        if ((t + 1) % 1000 == 0)
            std::printf("%d trials: %ld writes and %ld downloads reported, %ld lost, %ld stores corrupt, %ld set aside, "
                        "%ld half files under a final name\n",
                        t + 1, writes, files, lost, corrupt, setAside, half);
        std::fflush(stdout);
    }
    std::printf("kill soak: %d kills, %ld acknowledged writes, %ld downloads completed: %ld writes lost, %ld stores "
                "corrupt, %ld stores set aside, %ld half files taken for whole\n",
                trials, writes, files, lost, corrupt, setAside, half);
    return lost || corrupt || setAside || half ? 1 : 0;
}
