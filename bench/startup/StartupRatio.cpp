// Start-up of the program against the reference window (ReferenceWindow.cpp):
// each pair starts both, one after the other in alternating order, and times
// each from the exec to its first frame, to its last frame and to the moment
// it is ready for input (its main thread waits for events), as the preloaded
// frame probe reports them (FirstFrameProbe.cpp). The budget is held on the
// time to ready: work a program leaves for after its first frame still keeps
// a first click waiting. Every start gets
// a fresh temporary and settings folder, so each is a first start showing a
// new project maximised. Prints each pair, then the medians of the times and
// of the pairs' ratios, on the wall clock and in processor time; with
// --instructions, each start runs under callgrind instead and the ratios are
// those of the instructions executed, which the machine's load does not
// change.
//
//   bench_startup [--instructions] [pairs] [project.rud]
//
// Without a display (no DISPLAY nor WAYLAND_DISPLAY) and with no
// QT_QPA_PLATFORM set, both draw on Qt's offscreen platform.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultPairs = 21;
constexpr int kFrameTimeoutMs = 120000;
// How long a window must paint nothing before its start counts as settled:
// longer under callgrind, which runs the program many times slower.
constexpr const char* kSettledMs = "500";
constexpr const char* kSettledMsUnderCallgrind = "5000";

// One moment of a start, from the exec.
struct Moment {
    double ms = 0;
    double cpuMs = 0;
    double instructions = 0;
    int dump = 0;
};

// One start: exec to first frame, to last frame and to ready for input.
struct Start {
    Moment first;
    Moment last;
    Moment ready;
    int frames = 0;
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

std::vector<std::string> Environment(const fs::path& folder, int frameFd, bool underCallgrind)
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
    variables.push_back(std::string("FIRST_FRAME_SETTLED_MS=") + (underCallgrind ? kSettledMsUnderCallgrind : kSettledMs));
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

// The instructions counted in one callgrind dump.
double DumpInstructions(const fs::path& dump)
{
    std::ifstream file(dump);
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("totals:", 0) == 0)
            return std::atof(line.c_str() + std::strlen("totals:"));
    return 0;
}

// The probe dumped the counts at every frame and every wait, in parts 1,
// 2, ...; each part holds what ran since the one before.
void ReadInstructions(const fs::path& folder, Start& start)
{
    double total = 0;
    for (int part = 1; part <= start.ready.dump; ++part) {
        total += DumpInstructions(folder / ("callgrind.out." + std::to_string(part)));
        for (Moment* moment : {&start.first, &start.last, &start.ready})
            if (moment->dump == part)
                moment->instructions = total;
    }
}

std::vector<std::string> UnderCallgrind(const std::vector<std::string>& command, const fs::path& folder)
{
    std::vector<std::string> wrapped{"/usr/bin/valgrind", "--tool=callgrind", "--quiet",
                                     "--callgrind-out-file=" + (folder / "callgrind.out").string()};
    wrapped.insert(wrapped.end(), command.begin(), command.end());
    return wrapped;
}

// One start of the command; nothing when it showed no main window in time.
std::optional<Start> TimeStart(const std::vector<std::string>& program, bool underCallgrind)
{
    char pattern[] = "/tmp/bench_startup_XXXXXX";
    if (!mkdtemp(pattern))
        return std::nullopt;
    const fs::path folder = pattern;
    int frame[2];
    if (pipe(frame) != 0)
        return std::nullopt;
    std::vector<std::string> command = underCallgrind ? UnderCallgrind(program, folder) : program;
    std::vector<std::string> variables = Environment(folder, frame[1], underCallgrind);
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
        char line[240] = {};
        long long wall[3] = {}, cpu[3] = {};
        Start timed;
        if (poll(&ready, 1, kFrameTimeoutMs) == 1 && read(frame[0], line, sizeof line - 1) > 0
            && std::sscanf(line, "%lld %lld %lld %lld %lld %lld %d %d %d %d %d", &wall[0], &cpu[0], &wall[1], &cpu[1],
                           &wall[2], &cpu[2], &timed.frames, &timed.sharedObjects, &timed.first.dump,
                           &timed.last.dump, &timed.ready.dump)
                   == 11) {
            Moment* moments[3] = {&timed.first, &timed.last, &timed.ready};
            for (int i = 0; i < 3; ++i) {
                moments[i]->ms = double(wall[i] - begin) / 1e6;
                moments[i]->cpuMs = double(cpu[i]) / 1e6;
            }
            start = timed;
        }
        // The probe ends the program itself; one that showed nothing is ended
        // here.
        int status = 0;
        if (!start)
            kill(child, SIGKILL);
        waitpid(child, &status, 0);
        if (start && underCallgrind)
            ReadInstructions(folder, *start);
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

// The series the table and the medians show: the program's values, the
// reference's and the pairs' ratios.
struct Series {
    std::vector<double> program, reference, ratio;
    void Add(double ofProgram, double ofReference)
    {
        program.push_back(ofProgram);
        reference.push_back(ofReference);
        ratio.push_back(ofProgram / ofReference);
    }
    void PrintMedians(const char* what, const char* unit) const
    {
        std::printf("%-32s program %10.1f %s, reference %10.1f %s, ratio of the pairs %.2f\n", what, Median(program),
                    unit, Median(reference), unit, Median(ratio));
    }
};

// The series of one moment of the starts, in the measure of the run and in
// processor time.
struct MomentSeries {
    MomentSeries(const char* moment, Moment Start::*ofStart) : name(moment), of(ofStart) {}
    const char* name;
    Moment Start::*of;
    Series measure;
    Series cpu;
};

}  // namespace

int main(int argc, char** argv)
{
    int next = 1;
    const bool instructions = argc > next && std::strcmp(argv[next], "--instructions") == 0;
    if (instructions)
        ++next;
    const int pairs = argc > next ? std::max(1, std::atoi(argv[next++])) : kDefaultPairs;
    const fs::path folder = ProgramFolder();
    std::vector<std::string> program{(folder / "zodoze").string()};
    if (argc > next)
        program.push_back(fs::absolute(argv[next]).string());
    const std::vector<std::string> reference{(folder / "bench_reference_window").string()};
    const char* platform = Platform();
    std::printf("platform: %s%s\n", platform ? platform : "the session's display",
                instructions ? ", instructions counted by callgrind" : "");

    // One start of each first, so that both find the files in the cache.
    TimeStart(program, false);
    TimeStart(reference, false);
    MomentSeries moments[] = {{"first frame", &Start::first}, {"last frame", &Start::last}, {"ready", &Start::ready}};
    std::vector<double> programFrames;
    int programObjects = 0, referenceObjects = 0;
    std::printf("%4s", "pair");
    for (const MomentSeries& moment : moments)
        std::printf("  %-11s %s program/reference, ratio", moment.name, instructions ? "M" : "ms");
    std::printf("\n");
    for (int pair = 0; pair < pairs; ++pair) {
        const bool programFirst = pair % 2 == 0;
        std::optional<Start> one = TimeStart(programFirst ? program : reference, instructions);
        std::optional<Start> two = TimeStart(programFirst ? reference : program, instructions);
        if (!one || !two) {
            std::fprintf(stderr, "pair %d: a window did not show\n", pair + 1);
            return EXIT_FAILURE;
        }
        const Start& ofProgram = programFirst ? *one : *two;
        const Start& ofReference = programFirst ? *two : *one;
        programObjects = ofProgram.sharedObjects;
        referenceObjects = ofReference.sharedObjects;
        programFrames.push_back(ofProgram.frames);
        std::printf("%4d", pair + 1);
        for (MomentSeries& moment : moments) {
            const Moment& ofThis = ofProgram.*moment.of;
            const Moment& ofThat = ofReference.*moment.of;
            if (instructions)
                moment.measure.Add(ofThis.instructions / 1e6, ofThat.instructions / 1e6);
            else
                moment.measure.Add(ofThis.ms, ofThat.ms);
            moment.cpu.Add(ofThis.cpuMs, ofThat.cpuMs);
            std::printf("  %10.1f /%10.1f %5.2f", moment.measure.program.back(), moment.measure.reference.back(),
                        moment.measure.ratio.back());
        }
        std::printf("\n");
    }
    for (const MomentSeries& moment : moments)
        moment.measure.PrintMedians((std::string(instructions ? "instructions to " : "wall clock to ") + moment.name
                                     + ":").c_str(),
                                    instructions ? "M" : "ms");
    // On a busy machine the wall clock also counts the waits for a core; the
    // processor time does not. Under callgrind it means little.
    if (!instructions)
        for (const MomentSeries& moment : moments)
            moment.cpu.PrintMedians((std::string("processor to ") + moment.name + ":").c_str(), "ms");
    std::printf("frames the program painted before it settled (median): %.0f\n", Median(programFrames));
    std::printf("shared objects at the first frame: program %d, reference %d\n", programObjects, referenceObjects);
    return EXIT_SUCCESS;
}
