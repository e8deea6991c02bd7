// Start-up of the Qt programs against a Qt program showing one empty window: the time from
// starting the process to its first window shown and painted, and the peak resident memory until
// then, each program measured the same way in one run, in turns, and the medians compared.
//
//   startup_bench [--runs N] [NAME=PROGRAM...]
//   startup_bench --instructions [NAME=PROGRAM...]
//
// The first program is the floor the others are compared with, and with three or more so is the
// second. Without programs it takes those this build made: the empty window, a window with one
// line of text in the screens' font (the same and the system's fonts and the one face, which any
// window with a caption loads), tessera, tessera with its opening screen alone (as tessera would
// start if it had no other window), and huescope where it is built. Each runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise; the probe that notes the first window is loaded
// into it with LD_PRELOAD, so the programs run unchanged.
//
// Times move with a busy machine; with --instructions each program instead runs once under
// valgrind's callgrind, which counts the instructions it executes up to its first window, a
// figure that stays the same from run to run within a fraction of a percent.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> peakMebibytes;
};

struct Start {
    double milliseconds;
    double peakMebibytes;
};

long long NowNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// How long a program may take to show its first window before it counts as failed; under
// callgrind it runs some fifty times slower.
constexpr int TimeoutMilliseconds = 30'000;
constexpr int CallgrindTimeoutMilliseconds = 300'000;

// Runs a program to its first window, started through `launcher` (a command line put before the
// program's path, empty to start it directly). What it writes on standard error goes to
// `errors`, or nowhere when that is -1.
std::optional<Start> RunOnce(const Program& program, const std::vector<std::string>& launcher = {},
                             int errors = -1) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    std::vector<std::string> settings;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view setting(*variable);
        if (!setting.starts_with("LD_PRELOAD=") && !setting.starts_with("TESSERA_FIRST_WINDOW")) {
            settings.emplace_back(setting);
        }
    }
    const char* preload = std::getenv("LD_PRELOAD");
    settings.push_back(std::string("LD_PRELOAD=") + TESSERA_FIRST_WINDOW_PROBE +
                       (preload != nullptr ? std::string(":") + preload : std::string()));
    settings.push_back("TESSERA_FIRST_WINDOW_FD=" + std::to_string(report[1]));
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        settings.push_back("QT_QPA_PLATFORM=offscreen");
    }
    std::vector<char*> environment;
    for (std::string& setting : settings) {
        environment.push_back(setting.data());
    }
    environment.push_back(nullptr);
    std::vector<std::string> command = launcher;
    command.push_back(program.path);
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const long long started = NowNanoseconds();
    const pid_t child = ::fork();
    if (child == 0) {
        // The report's write end stays open across exec; the program's own output is not wanted.
        ::fcntl(report[1], F_SETFD, 0);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(errors >= 0 ? errors : quiet, STDERR_FILENO);
        ::execvpe(arguments[0], arguments.data(), environment.data());
        ::_exit(127);
    }
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return std::nullopt;
    }
    pollfd wait{report[0], POLLIN, 0};
    char line[32] = {};
    ssize_t got = 0;
    const int timeout = launcher.empty() ? TimeoutMilliseconds : CallgrindTimeoutMilliseconds;
    if (::poll(&wait, 1, timeout) == 1) {
        got = ::read(report[0], line, sizeof line - 1);
    }
    ::close(report[0]);
    if (got <= 0) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (got <= 0) {
        return std::nullopt;
    }
    const long long shown = std::atoll(line);
    return Start{static_cast<double>(shown - started) / 1e6,
                 static_cast<double>(usage.ru_maxrss) / 1024};
}

// The instructions a program executes up to its first window, counted by callgrind; nothing when
// it could not be run so.
std::optional<double> Instructions(const Program& program) {
    char log[] = "/tmp/startup_bench_XXXXXX";
    const int errors = ::mkstemp(log);
    if (errors < 0) {
        return std::nullopt;
    }
    ::unlink(log);
    const std::optional<Start> start = RunOnce(
        program, {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"}, errors);
    std::string text;
    char piece[4096];
    ::lseek(errors, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(errors, piece, sizeof piece)) > 0;) {
        text.append(piece, static_cast<std::size_t>(got));
    }
    ::close(errors);
    // callgrind ends its report with "==PID== Collected : N".
    const std::size_t collected = text.rfind("Collected : ");
    if (!start || collected == std::string::npos) {
        return std::nullopt;
    }
    return std::atof(text.c_str() + collected + std::strlen("Collected : "));
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<Program> BuiltPrograms() {
    struct Built {
        const char* name;
        const char* path;
    };
    static constexpr Built built[] = {
#include "startup_programs.inc"
    };
    std::vector<Program> programs;
    for (const Built& program : built) {
        programs.push_back({program.name, program.path, {}, {}});
    }
    return programs;
}

const char* Platform() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform != nullptr ? platform : "offscreen";
}

// Ratios are taken against the first program and, where there are more than two, the second as
// well: floors A and B.
std::size_t FloorCount(const std::vector<Program>& programs) {
    return programs.size() > 2 ? 2 : 1;
}

char Floor(std::size_t f) {
    return static_cast<char>('A' + f);
}

void PrintFloors(const std::vector<Program>& programs) {
    std::printf("\n");
    for (std::size_t f = 0; f < FloorCount(programs); ++f) {
        std::printf("  %c: %s\n", Floor(f), programs[f].name.c_str());
    }
    std::printf("The target for a program is at most 1.1 times the floor A, in time and memory.\n");
}

// Counts each program's instructions once and prints them with their ratios to the floors.
int ReportInstructions(const std::vector<Program>& programs) {
    std::vector<double> counts;
    for (const Program& program : programs) {
        const std::optional<double> count = Instructions(program);
        if (!count) {
            std::fprintf(stderr, "%s could not be counted under valgrind's callgrind: %s\n",
                         program.name.c_str(), program.path.c_str());
            return 1;
        }
        counts.push_back(*count);
    }
    std::printf("Instructions to the first window shown, one run each under callgrind (%s "
                "platform):\n\n",
                Platform());
    std::printf("  %-16s %14s", "program", "instructions");
    for (std::size_t f = 0; f < FloorCount(programs); ++f) {
        std::printf("      /%c", Floor(f));
    }
    std::printf("\n");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::printf("  %-16s %14.0f", programs[i].name.c_str(), counts[i]);
        for (std::size_t f = 0; f < FloorCount(programs); ++f) {
            std::printf("   %6.3f", counts[i] / counts[f]);
        }
        std::printf("\n");
    }
    PrintFloors(programs);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    bool instructions = false;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--instructions") {
            instructions = true;
        } else if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
            programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, {}});
        } else {
            std::fprintf(stderr, "usage: %s [--runs N | --instructions] [NAME=PROGRAM...]\n",
                         argv[0]);
            return 2;
        }
    }
    if (programs.empty()) {
        programs = BuiltPrograms();
    }
    if (instructions) {
        return ReportInstructions(programs);
    }

    // Two starts each to fill the file caches, then the measured ones in turns, so that a busy
    // moment of the machine falls on all programs alike.
    for (int round = -2; round < runs; ++round) {
        for (Program& program : programs) {
            const std::optional<Start> start = RunOnce(program);
            if (!start) {
                std::fprintf(stderr, "%s showed no window within %d s: %s\n", program.name.c_str(),
                             TimeoutMilliseconds / 1000, program.path.c_str());
                return 1;
            }
            if (round >= 0) {
                program.milliseconds.push_back(start->milliseconds);
                program.peakMebibytes.push_back(start->peakMebibytes);
            }
        }
    }

    std::printf("Start-up to the first window shown, %d runs each (medians; %s platform):\n\n",
                runs, Platform());
    std::printf("  %-16s %9s %9s %9s", "program", "time ms", "fastest", "peak MiB");
    for (std::size_t f = 0; f < FloorCount(programs); ++f) {
        std::printf("   time/%c mem/%c", Floor(f), Floor(f));
    }
    std::printf("\n");
    for (const Program& program : programs) {
        const double time = Median(program.milliseconds);
        const double peak = Median(program.peakMebibytes);
        std::printf("  %-16s %9.1f %9.1f %9.1f", program.name.c_str(), time,
                    *std::min_element(program.milliseconds.begin(), program.milliseconds.end()),
                    peak);
        for (std::size_t f = 0; f < FloorCount(programs); ++f) {
            std::printf("   %6.3f %6.3f", time / Median(programs[f].milliseconds),
                        peak / Median(programs[f].peakMebibytes));
        }
        std::printf("\n");
    }
    PrintFloors(programs);
    return 0;
}
