/*
 * Runs another program with its output going to files, so that a test can read it at any time and
 * no full pipe can hold the program up. The constructor forks and returns at once in the parent.
 * IsRunning then collects the exit status, and Signal, Wait and the destructor all rely on it,
 * with Eventually as the polling loop that gives up after 120 seconds.
 */
#include "tests/support/process.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/error.h"

namespace Testing {
namespace {

constexpr std::chrono::seconds kPatience{120};
constexpr std::chrono::milliseconds kPollInterval{10};
constexpr int kCannotStart = 127;

/// The command as `env` takes it, which sets the variables and searches the path.
std::vector<std::string> ThroughEnv(const std::vector<std::string>& command,
                                    const std::vector<std::string>& environment) {
    std::vector<std::string> words{"/usr/bin/env"};
    for (const std::string& entry : environment) {
        if (entry.find('=') == std::string::npos) {
            // Options must come before the assignments, so a removal goes right behind `env`
            // itself.
            words.insert(words.begin() + 1, "--unset=" + entry);
        } else {
            words.push_back(entry);
        }
    }
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<std::string> words = ThroughEnv(command, environment);
    // The extra element stays null and ends the list for execv. The words are built before the
    // fork, as allocating in the child could hang on a lock that another thread held.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    const Platform::Path output = folder / "output", errors = folder / "errors";

    id = fork();
    if (id < 0) throw Platform::Error("Cannot start {}", command.front());
    if (id > 0) return;
    // Has the kernel kill the child when the thread that forked it ends, even by a crash. The
    // setting outlasts execv.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);  // A shell ignores it for what runs in the background.
    // The copy that dup2 makes does not inherit O_CLOEXEC, so only standard output stays open in
    // the new program.
    dup2(open(output.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), STDOUT_FILENO);
    dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), STDERR_FILENO);
    execv(arguments.front(), arguments.data());
    // Reached only when execv fails; _exit skips the exit handlers and buffers inherited from the
    // test.
    _exit(kCannotStart);
}

Process::~Process() {
    Signal(SIGTERM);
    if (Eventually([&] { return !IsRunning(); })) return;
    Signal(SIGKILL);
    waitpid(id, nullptr, 0);
}

void Process::Signal(int signal) {
    if (IsRunning()) kill(id, signal);
}

bool Process::IsRunning() {
    // Once the status is collected, the id is not asked about again, as it may pass to another
    // process. An exit with 3 gives 3, an end by SIGKILL 128 + 9 = 137.
    if (int status = 0; !exitCode && waitpid(id, &status, WNOHANG) == id)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !exitCode;
}

int Process::Wait() {
    if (!Eventually([&] { return !IsRunning(); })) throw Platform::Error("A program does not end: {}", ErrorOutput());
    return exitCode.value_or(kCannotStart);
}

std::string Process::Output() const {
    return Platform::Files::Read(folder / "output").value_or("");
}

std::string Process::ErrorOutput() const {
    return Platform::Files::Read(folder / "errors").value_or("");
}

}  // namespace Testing
