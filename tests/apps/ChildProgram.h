#pragma once
// Runs a built program of the tree as a child process with its standard output on a pipe
// (and its standard error too, when asked), for programs that keep running (a server, a
// paced game): read its lines, signal it, wait for its exit. The destructor kills a child
// still running.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace AppTests {

class ChildProgram {
public:
    ChildProgram(std::string program, std::vector<std::string> arguments, bool withErrors = false) {
        int pipes[2];
        if (::pipe(pipes) != 0) throw std::runtime_error("pipe");
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(pipes[1], STDOUT_FILENO);
            if (withErrors) ::dup2(pipes[1], STDERR_FILENO);
            ::close(pipes[0]);
            ::close(pipes[1]);
            std::vector<char*> argv{program.data()};
            for (std::string& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(pipes[1]);
        _out = ::fdopen(pipes[0], "r");
    }
    ~ChildProgram() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
        if (_out != nullptr) std::fclose(_out);
    }
    // Lines up to the one that begins with `last` (or the end of the output).
    std::vector<std::string> ReadUntil(const std::string& last) {
        std::vector<std::string> lines;
        // Whole lines, however long (a JSON result is one line).
        char* buffer = nullptr;
        size_t capacity = 0;
        ssize_t length = 0;
        while ((length = ::getline(&buffer, &capacity, _out)) >= 0) {
            std::string line(buffer, static_cast<size_t>(length));
            if (!line.empty() && line.back() == '\n') line.pop_back();
            lines.push_back(line);
            if (line.rfind(last, 0) == 0) break;
        }
        std::free(buffer);
        return lines;
    }
    void Signal(int signal) { ::kill(_pid, signal); }
    // The exit code (-1 when it did not exit normally).
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

}  // namespace AppTests
