#pragma once
// An output stream buffer for a program run in-process that raises a signal once a text has
// been written to it: a user's Ctrl-C (or a kill) at a known point of the run, such as the
// progress line of a given second.

#include <csignal>
#include <sstream>
#include <string>
#include <utility>

namespace AppTests {

class SignalOnText : public std::stringbuf {
public:
    SignalOnText(std::string text, int signal) : _text(std::move(text)), _signal(signal) {}

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::streamsize written = std::stringbuf::xsputn(s, n);
        if (!_raised && str().find(_text) != std::string::npos) {
            _raised = true;
            std::raise(_signal);
        }
        return written;
    }

private:
    std::string _text;
    int _signal;
    bool _raised = false;
};

}  // namespace AppTests
