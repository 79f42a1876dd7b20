// Times tarvo-run as a teacher runs it: the whole process, start to exit, with its peak memory.
// Wall time is what a teacher waits; the CPU time (user + system) of the process is given as
// well, since it hardly moves when other programs share the machine.
// Usage: bench_runner_process [RUNS]   (looks for tarvo-run, its examples and bench_floor beside
// itself)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string Folder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string self(path, n > 0 ? static_cast<std::size_t>(n) : 0);
    return self.substr(0, self.rfind('/') + 1);
}

void Write(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
}

struct Figures {
    double medianMs;
    double medianCpuMs;
    long peakKb;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A program with its arguments, and what its runs measured.
struct Command {
    std::vector<std::string> argv;
    std::vector<double> times, cpu;
    long peakKb = 0;

    Figures Result() const { return {Median(times), Median(cpu), peakKb}; }
};

void RunOnce(Command& command) {
    std::vector<const char*> argv;
    for (const std::string& arg : command.argv) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", 1);
        dup2(null, 1);
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    command.times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    command.peakKb = std::max(command.peakKb, usage.ru_maxrss);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    command.cpu.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
}

// The median wall and CPU time of each whole process over the runs, and its largest peak RSS.
// The commands take turns, run by run, so that a machine that grows busier or quieter
// meanwhile weighs on each alike.
std::vector<Figures> Measure(std::vector<Command> commands, int runs) {
    for (int i = 0; i < runs; ++i)
        for (Command& command : commands) RunOnce(command);
    std::vector<Figures> figures;
    for (const Command& command : commands) figures.push_back(command.Result());
    return figures;
}

Figures Measure(const std::string& runner, const std::vector<std::string>& args, int runs) {
    Command command{{runner, "--json"}, {}, {}, 0};
    command.argv.insert(command.argv.end(), args.begin(), args.end());
    return Measure({command}, runs).front();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string folder = Folder();
    const std::string runner = folder + "tarvo-run";
    // Romanian is language 0, the runner's default vocabulary.
    const std::string hundredThousand = "/tmp/tarvo-bench-100k.trv";
    Write(hundredThousand, {"[", "REPETA 25000 ORI", "PAS", "ROTIRE", "PAS", "ROTIRE", "SFIRSIT REPETA", "]"});
    const std::string deepest = "/tmp/tarvo-bench-nesting.trv";
    Write(deepest, {"PROCEDURA R", "ROTIRE", "EXECUTA R", "SFIRSIT PROCEDURA", "[", "EXECUTA R", "]"});

    // A small example as a teacher checks it: start-up dominates.
    const std::string example = folder + "examples/Romana/square.trv";
    const std::string picture = "/tmp/tarvo-bench-square.png";

    const Figures small = Measure(runner, {example}, runs);
    std::printf("tarvo-run, a small example (square.trv): median %.1f ms over %d runs, peak RSS %.1f MB\n",
                small.medianMs, runs, small.peakKb / 1024.0);
    const Figures drawn = Measure(runner, {"--png", picture, example}, runs);
    std::printf("tarvo-run, the same with --png: median %.1f ms, peak RSS %.1f MB\n", drawn.medianMs,
                drawn.peakKb / 1024.0);
    const std::vector<Figures> sideBySide =
        Measure({{{runner, "--json", hundredThousand}, {}, {}, 0}, {{folder + "bench_floor"}, {}, {}, 0}}, runs);
    const Figures& a = sideBySide[0];
    const Figures& floor = sideBySide[1];
    std::printf("tarvo-run, 100,000 commands: median %.1f ms (CPU %.2f ms), peak RSS %.1f MB\n", a.medianMs,
                a.medianCpuMs, a.peakKb / 1024.0);
    std::printf("bare C++ floor, the same 100,000 moves drawn into an array: median %.1f ms (CPU %.2f ms), peak RSS"
                " %.1f MB; tarvo-run takes %.2fx (CPU %.2fx)\n",
                floor.medianMs, floor.medianCpuMs, floor.peakKb / 1024.0, a.medianMs / floor.medianMs,
                a.medianCpuMs / floor.medianCpuMs);
    const Figures b = Measure(runner, {deepest}, runs);
    std::printf("tarvo-run, nesting limit (9,998 rotations, 10,000 blocks): median %.1f ms, peak RSS %.1f MB\n",
                b.medianMs, b.peakKb / 1024.0);
    std::remove(hundredThousand.c_str());
    std::remove(deepest.c_str());
    std::remove(picture.c_str());
    return 0;
}
