// The start-up benchmark's driver (bench/startup_bench.sh): starts one program
// on the display named by DISPLAY, stamps each of its top-level windows as it
// maps, and clicks through the X test extension from this process, so that a
// click is timed from the moment it is sent and holds no other tool's start.
//
// Usage: startup_driver [--click X Y DELAY_MS]... -- PROGRAM [ARGS...]
// Prints one line of milliseconds: from exec to the first map, then for each
// click (sent DELAY_MS after the last map, at X Y of the window that map
// showed) the time from the click to the next map and from exec to that map.
// Exits 1 when a window does not map within 10 s or the program ends first.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kMapTimeout{10};
// How often the wait for a map looks whether the program is still running.
constexpr std::chrono::milliseconds kExitCheck{100};
// A program that ignores SIGTERM this long is killed.
constexpr std::chrono::seconds kEndGrace{2};

struct Click {
    int x = 0;
    int y = 0;
    int delayMs = 0;
};

struct Map {
    Window window = 0;
    Clock::time_point at;
};

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The program started, until it ends or is ended.
class Program {
public:
    explicit Program(char** argv) : pid_(fork()) {
        if (pid_ == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
                close(null);
            }
            execvp(argv[0], argv);
            _exit(127);
        }
        ended_ = pid_ < 0;
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { End(); }

    bool Running() {
        if (!ended_ && waitpid(pid_, nullptr, WNOHANG) != 0) {
            ended_ = true;
        }
        return !ended_;
    }
    void End() {
        if (!Running()) {
            return;
        }
        kill(pid_, SIGTERM);
        const Clock::time_point deadline = Clock::now() + kEndGrace;
        while (Running()) {
            if (Clock::now() >= deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                ended_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    pid_t pid_;
    bool ended_ = false;
};

// The next top-level window mapped on the root, stamped as it is read; menus
// and tips (override-redirect windows) are passed over.
std::optional<Map> NextMap(Display* display, Program& program) {
    const int fd = ConnectionNumber(display);
    const Clock::time_point deadline = Clock::now() + kMapTimeout;
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.override_redirect == False) {
                return Map{event.xmap.window, Clock::now()};
            }
        }
        if (!program.Running()) {
            return std::nullopt;
        }
        pollfd ready{fd, POLLIN, 0};
        poll(&ready, 1, static_cast<int>(kExitCheck.count()));
    }
    return std::nullopt;
}

// A left click at (x, y) of the window; returns the moment the press is sent.
Clock::time_point ClickAt(Display* display, Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    const Clock::time_point sent = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    return sent;
}

int Usage() {
    std::fprintf(stderr, "usage: startup_driver [--click X Y DELAY_MS]... -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Click> clicks;
    int at = 1;
    while (at < argc && std::string(argv[at]) == "--click") {
        if (at + 3 >= argc) {
            return Usage();
        }
        clicks.push_back(
            {std::atoi(argv[at + 1]), std::atoi(argv[at + 2]), std::atoi(argv[at + 3])});
        at += 4;
    }
    if (at + 1 >= argc || std::string(argv[at]) != "--") {
        return Usage();
    }
    char** program = argv + at + 1;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_driver: cannot open the display\n");
        return 2;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "startup_driver: the display has no X test extension\n");
        return 2;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const Clock::time_point started = Clock::now();
    Program running(program);
    std::string line;
    char figure[32];
    std::optional<Map> map = NextMap(display, running);
    if (map) {
        std::snprintf(figure, sizeof figure, "%.1f", Ms(map->at - started));
        line += figure;
    }
    for (const Click& click : clicks) {
        if (!map) {
            break;
        }
        std::this_thread::sleep_until(map->at + std::chrono::milliseconds(click.delayMs));
        // Maps that came while waiting are not the answer to this click.
        XSync(display, True);
        const Clock::time_point sent = ClickAt(display, map->window, click.x, click.y);
        map = NextMap(display, running);
        if (map) {
            std::snprintf(figure, sizeof figure, " %.1f %.1f", Ms(map->at - sent),
                          Ms(map->at - started));
            line += figure;
        }
    }
    running.End();
    XCloseDisplay(display);
    if (!map) {
        std::fprintf(stderr,
                     "startup_driver: %s: no window mapped within %lld s, or it ended first\n",
                     program[0], static_cast<long long>(kMapTimeout.count()));
        return 1;
    }
    std::printf("%s\n", line.c_str());
    return 0;
}
