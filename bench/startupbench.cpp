// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from its start to its first window on the screen (mapped and drawn), and
// reads its resident memory after it has been idle for 3 s, against a reference program;
// the two are started in turn, so a load that comes and goes falls on both. Runs on the X
// display in DISPLAY, which needs the DAMAGE extension (Xvfb has it).
//
// usage: startupbench RUNS PROGRAM REFERENCE [MAX_RATIO]
// Prints each run and a table of medians and fastest runs; exits with 1 when the program's
// median time or memory is more than MAX_RATIO (default 1.2) times the reference's.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Idle = std::chrono::seconds(3);
constexpr auto GiveUp = std::chrono::seconds(60);

struct Run {
    double milliseconds = 0;
    // The processor time of the program's own threads until then: what a load on the machine
    // does not stretch.
    double cpuMilliseconds = 0;
    double residentMb = 0;
};

class Display {
public:
    Display()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            fail("cannot open the display in DISPLAY");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the display has no DAMAGE extension");
        m_damageEvent = damage->first_event;
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }

    // Waits for a new top-level window to be mapped and then drawn into; false after GiveUp.
    bool waitForDrawnWindow()
    {
        std::set<xcb_window_t> mapped;
        std::vector<xcb_damage_damage_t> damages;
        const auto deadline = Clock::now() + GiveUp;
        bool drawn = false;
        while (!drawn && Clock::now() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (xcb_connection_has_error(m_connection))
                    fail("lost the display");
                pollfd display { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
                poll(&display, 1, 100);
                continue;
            }
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so that no drawing escapes.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
                xcb_damage_create(m_connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                damages.push_back(damage);
                xcb_flush(m_connection);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (!map->override_redirect)
                    mapped.insert(map->window);
            } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                drawn = mapped.count(notify->drawable) > 0;
            }
            free(event);
        }
        for (xcb_damage_damage_t damage : damages)
            xcb_damage_destroy(m_connection, damage);
        xcb_flush(m_connection);
        return drawn;
    }

    // Forgets what earlier programs left in the queue.
    void drain()
    {
        sync();
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }

    [[noreturn]] static void fail(const char *why)
    {
        std::fprintf(stderr, "startupbench: %s\n", why);
        std::exit(2);
    }

private:
    void sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    int m_damageEvent = 0;
};

// The time every thread of the process has run, from the scheduler's nanosecond count.
double cpuMilliseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR *directory = opendir(tasks.c_str())) {
        while (const dirent *task = readdir(directory)) {
            if (task->d_name[0] == '.')
                continue;
            std::ifstream schedstat(tasks + "/" + task->d_name + "/schedstat");
            double nanoseconds = 0;
            if (schedstat >> nanoseconds)
                total += nanoseconds / 1e6;
        }
        closedir(directory);
    }
    return total;
}

double residentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

Run runOnce(Display &display, const char *program, const std::string &tempDirectory)
{
    display.drain();
    std::vector<std::string> settings;
    for (char **entry = environ; *entry; ++entry) {
        const std::string_view setting(*entry);
        if (setting.rfind("QT_QPA_PLATFORM=", 0) != 0 && setting.rfind("TMPDIR=", 0) != 0
            && setting.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            settings.emplace_back(setting);
    }
    // On the X display, with a temporary and a runtime directory of their own (mode 0700).
    settings.emplace_back("QT_QPA_PLATFORM=xcb");
    settings.emplace_back("TMPDIR=" + tempDirectory);
    settings.emplace_back("XDG_RUNTIME_DIR=" + tempDirectory);
    std::vector<char *> environment;
    for (std::string &setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    char *arguments[] = { const_cast<char *>(program), nullptr };

    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environment.data()) != 0)
        Display::fail("cannot start the program");
    if (!display.waitForDrawnWindow())
        Display::fail("no window appeared within a minute");
    Run run;
    run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.cpuMilliseconds = cpuMilliseconds(pid);
    std::this_thread::sleep_for(Idle);
    run.residentMb = residentMb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double fastest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startupbench RUNS PROGRAM REFERENCE [MAX_RATIO]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char *program = argv[2];
    const char *reference = argv[3];
    const double maxRatio = argc > 4 ? std::strtod(argv[4], nullptr) : 1.2;

    char pattern[] = "/tmp/startupbench-XXXXXX";
    const char *temp = mkdtemp(pattern);
    if (!temp)
        Display::fail("cannot make a temporary directory");
    Display display;

    std::vector<double> times[2];
    std::vector<double> cpuTimes[2];
    std::vector<double> memory[2];
    const char *programs[2] = { program, reference };
    for (int i = 0; i < runs; ++i) {
        // In turn, the first of each pair alternating.
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            const Run run = runOnce(display, programs[which], temp);
            times[which].push_back(run.milliseconds);
            cpuTimes[which].push_back(run.cpuMilliseconds);
            memory[which].push_back(run.residentMb);
            std::printf("run %2d  %-9s %7.1f ms  %7.1f ms of processor time  %6.1f MB\n", i + 1,
                which == 0 ? "program" : "reference", run.milliseconds, run.cpuMilliseconds, run.residentMb);
            std::fflush(stdout);
        }
    }
    std::string removeTemp = std::string("rm -rf '") + temp + "'";
    if (std::system(removeTemp.c_str()) != 0)
        std::fprintf(stderr, "startupbench: could not remove %s\n", temp);

    const double timeRatio = median(times[0]) / median(times[1]);
    const double memoryRatio = median(memory[0]) / median(memory[1]);
    std::printf("\n| Measure (%d runs each, in turn) | Program | Reference | Ratio | Target |\n", runs);
    std::printf("|---|---|---|---|---|\n");
    std::printf("| Start to the first window drawn, median | %.1f ms | %.1f ms | %.2fx | at most %.2fx |\n",
        median(times[0]), median(times[1]), timeRatio, maxRatio);
    std::printf("| Start to the first window drawn, fastest | %.1f ms | %.1f ms | %.2fx | |\n", fastest(times[0]),
        fastest(times[1]), fastest(times[0]) / fastest(times[1]));
    std::printf("| Processor time of its own threads until then, median | %.1f ms | %.1f ms | %.2fx | |\n",
        median(cpuTimes[0]), median(cpuTimes[1]), median(cpuTimes[0]) / median(cpuTimes[1]));
    std::printf("| Resident memory after 3 s idle, median | %.1f MB | %.1f MB | %.2fx | at most %.2fx |\n",
        median(memory[0]), median(memory[1]), memoryRatio, maxRatio);
    return timeRatio <= maxRatio && memoryRatio <= maxRatio ? 0 : 1;
}
