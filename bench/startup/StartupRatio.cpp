// Start-up of the program against a bare Qt main window: each pair starts
// both, one after the other in alternating order, and times each from the
// exec to its first frame (reported by the preloaded first-frame probe).
// Every start gets a fresh temporary and settings folder, so each is a first
// start showing a new project maximised. Prints each pair and the medians,
// of the times and of the pairs' ratios, on the wall clock and in processor
// time.
//
//   bench_startup [pairs] [project.rud]
//
// Without a display (no DISPLAY nor WAYLAND_DISPLAY) and with no
// QT_QPA_PLATFORM set, both draw on Qt's offscreen platform.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultPairs = 21;
constexpr int kFrameTimeoutMs = 30000;

struct Start {
    double milliseconds = 0;     // exec to first frame, on the wall clock
    double cpuMilliseconds = 0;  // the processor time the start took
    int sharedObjects = 0;
};

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::string> Environment(const fs::path& folder, int frameFd)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.rfind("TMPDIR=", 0) != 0 && text.rfind("ZODOZE_CONFIG_DIR=", 0) != 0
            && text.rfind("LD_PRELOAD=", 0) != 0)
            variables.push_back(text);
    }
    variables.push_back("TMPDIR=" + folder.string());
    variables.push_back("ZODOZE_CONFIG_DIR=" + (folder / "settings").string());
    variables.push_back("LD_PRELOAD=" + (ProgramFolder() / "libfirst_frame_probe.so").string());
    variables.push_back("FIRST_FRAME_FD=" + std::to_string(frameFd));
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// One start of the command, timed from just before the exec to the first
// frame; nothing when it showed no main window in time.
std::optional<Start> TimeStart(std::vector<std::string> command)
{
    char pattern[] = "/tmp/bench_startup_XXXXXX";
    if (!mkdtemp(pattern))
        return std::nullopt;
    const fs::path folder = pattern;
    int frame[2];
    if (pipe(frame) != 0)
        return std::nullopt;
    std::vector<std::string> variables = Environment(folder, frame[1]);
    std::vector<char*> arguments = Pointers(command);
    std::vector<char*> environment = Pointers(variables);

    // The programs' warnings would only interleave with the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const long long begin = MonotonicNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, arguments[0], &quiet, nullptr, arguments.data(), environment.data());
    close(frame[1]);
    posix_spawn_file_actions_destroy(&quiet);
    std::optional<Start> start;
    if (spawned == 0) {
        pollfd ready{frame[0], POLLIN, 0};
        char line[64] = {};
        long long end = 0;
        if (poll(&ready, 1, kFrameTimeoutMs) == 1 && read(frame[0], line, sizeof line - 1) > 0) {
            Start timed;
            if (std::sscanf(line, "%lld %d", &end, &timed.sharedObjects) == 2) {
                timed.milliseconds = double(end - begin) / 1e6;
                start = timed;
            }
        }
        // The probe ends the program right after the frame, so its processor
        // time is that of the start.
        rusage usage{};
        kill(child, SIGKILL);
        wait4(child, nullptr, 0, &usage);
        if (start)
            start->cpuMilliseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                                     + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }
    close(frame[0]);
    fs::remove_all(folder);
    return start;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const char* Platform()
{
    if (const char* chosen = std::getenv("QT_QPA_PLATFORM"))
        return chosen;
    if (std::getenv("WAYLAND_DISPLAY") || std::getenv("DISPLAY"))
        return nullptr;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return "offscreen";
}

}  // namespace

int main(int argc, char** argv)
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultPairs;
    const fs::path folder = ProgramFolder();
    std::vector<std::string> program{(folder / "zodoze").string()};
    if (argc > 2)
        program.push_back(fs::absolute(argv[2]).string());
    const std::vector<std::string> bare{(folder / "bench_bare_window").string()};
    const char* platform = Platform();
    std::printf("platform: %s\n", platform ? platform : "the session's display");

    // One start of each first, so that both find the files in the cache.
    TimeStart(program);
    TimeStart(bare);
    std::vector<double> ratios, cpuRatios, programTimes, bareTimes;
    int programObjects = 0, bareObjects = 0;
    std::printf("%4s %12s %12s %8s %10s\n", "pair", "program ms", "bare ms", "ratio", "cpu ratio");
    for (int pair = 0; pair < pairs; ++pair) {
        const bool programFirst = pair % 2 == 0;
        std::optional<Start> first = TimeStart(programFirst ? program : bare);
        std::optional<Start> second = TimeStart(programFirst ? bare : program);
        if (!first || !second) {
            std::fprintf(stderr, "pair %d: a window did not show\n", pair + 1);
            return EXIT_FAILURE;
        }
        const Start& ofProgram = programFirst ? *first : *second;
        const Start& ofBare = programFirst ? *second : *first;
        programObjects = ofProgram.sharedObjects;
        bareObjects = ofBare.sharedObjects;
        programTimes.push_back(ofProgram.milliseconds);
        bareTimes.push_back(ofBare.milliseconds);
        ratios.push_back(ofProgram.milliseconds / ofBare.milliseconds);
        cpuRatios.push_back(ofProgram.cpuMilliseconds / ofBare.cpuMilliseconds);
        std::printf("%4d %12.1f %12.1f %8.2f %10.2f\n", pair + 1, ofProgram.milliseconds, ofBare.milliseconds,
                    ratios.back(), cpuRatios.back());
    }
    std::printf("median: program %.1f ms, bare window %.1f ms, ratio of the pairs %.2f\n", Median(programTimes),
                Median(bareTimes), Median(ratios));
    // On a busy machine the wall clock also counts the waits for a core; the
    // processor time does not.
    std::printf("median ratio of the processor times: %.2f\n", Median(cpuRatios));
    std::printf("shared objects at the first frame: program %d, bare window %d\n", programObjects, bareObjects);
    return EXIT_SUCCESS;
}
