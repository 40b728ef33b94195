#include "bench/apps/client/ClientStartupRun.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <regex>
#include <sstream>
#include <system_error>

namespace ClientApp::Bench {

std::optional<StartupTimes> ParseStartupLines(const std::string& out) {
    static const std::regex total(R"(startup: total ([0-9.]+) ms(, slowest .*)?)");
    static const std::regex task(R"(startup: (task \S+) frame [0-9]+ ([0-9.]+) ms)");
    static const std::regex step(R"(startup: (.+) ([0-9.]+) ms)");
    StartupTimes times;
    bool menu = false;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_match(line, m, total)) {
            times.MenuMs = std::stod(m[1]);
            menu = true;
        } else if (std::regex_match(line, m, task) || std::regex_match(line, m, step)) {
            times.Parts.emplace_back(m[1], std::stod(m[2]));
        }
    }
    if (!menu) return std::nullopt;
    return times;
}

FreshProfile::FreshProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cellblock-client-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
}

FreshProfile::~FreshProfile() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

ClientRun RunClient(const std::string& program, const std::vector<std::string>& arguments) {
    ClientRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return run;
    }
    char block[4096];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], block, sizeof block);
        if (n > 0) {
            run.Out.append(block, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace ClientApp::Bench
