/*
 * Reads the command line from left to right in a fixed order: the command word, the address for
 * send, the flags, and then what is left as the command to send. The index `i` carries the
 * position from one stage to the next. The first problem ends parsing with a message and no
 * options, while success returns options with an empty message. Required parts are checked only
 * after the flags have been read.
 */
#include "apps/remote/RemoteOptions.h"

#include "platform/base/Culture.h"
#include "platform/base/Parse.h"

namespace RemoteApp {

namespace {

ParsedOptions Fail(std::string error) { return {std::nullopt, std::move(error)}; }

// The digit test comes first, so signs and spaces are refused: "+80" gives nothing. The 16-bit
// type sets the upper end, so "65536" fails to parse, and `least` sets the lower end.
std::optional<int> PortOf(const std::string& text, int least) {
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const std::optional<std::uint16_t> port =
        digits ? Base::TryParseInteger<std::uint16_t>(text, Base::Culture::Invariant()) : std::nullopt;
    if (!port || *port < least) return std::nullopt;
    return *port;
}

// "host:port" or "[v6]:port".
bool SplitAddress(const std::string& text, RemoteOptions& options) {
    std::string host;
    std::string port;
    if (!text.empty() && text.front() == '[') {
        // The brackets let a host contain colons. For "[a:b]:7000" the match is at index 4, which
        // gives the host "a:b" and the port "7000".
        const std::size_t close = text.find("]:");
        if (close == std::string::npos) return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        // The last colon is the separator, so everything before it, further colons included,
        // becomes the host.
        const std::size_t colon = text.rfind(':');
        if (colon == std::string::npos) return false;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    // Port 0 is refused here because a peer cannot be reached on it; serve accepts it as a request
    // for a free port.
    const std::optional<int> number = PortOf(port, 1);
    // Both parts are checked before anything is stored, so a failed split leaves the options
    // untouched.
    if (host.empty() || !number) return false;
    options.Host = host;
    options.Port = *number;
    return true;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    RemoteOptions options;
    if (arguments.empty()) return Fail("a command is needed: serve or send");
    // Recognised only as the sole argument. This is the one success that returns without a token
    // file.
    if (arguments.size() == 1 && arguments[0] == "--help") return {options, ""};
    std::size_t i = 1;
    if (arguments[0] == "serve") {
        options.Action = RemoteOptions::Mode::Serve;
    } else if (arguments[0] == "send") {
        options.Action = RemoteOptions::Mode::Send;
        // The count is tested first, because arguments[1] exists only with two or more words.
        if (arguments.size() < 2 || !SplitAddress(arguments[1], options))
            return Fail("send needs HOST:PORT with a port from 1 to 65535");
        i = 2;
    } else {
        return Fail("unknown command '" + arguments[0] + "'");
    }
    bool portSeen = false;
    for (; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Flags end at the first word without "--". Words after the command to send are therefore
        // never read as flags, and a parameter may itself be "--port".
        if (word.rfind("--", 0) != 0) break;  // the command to send
        // For send, --port counts as unknown, since its port comes with the address.
        if (word != "--token-file" && !(word == "--port" && options.Action == RemoteOptions::Mode::Serve))
            return Fail("unknown flag '" + word + "'");
        if (i + 1 >= arguments.size()) return Fail(word + " needs a value");
        // The next word is taken as the value whatever it looks like, and the index moves past it
        // so the loop does not read it again.
        const std::string& value = arguments[++i];
        if (word == "--token-file") {
            // A non-empty name doubles as the mark that the flag was seen, which is why an empty
            // value has to be refused. The port needs its own `portSeen`, because 0 is a valid
            // value.
            if (!options.TokenFile.empty()) return Fail("--token-file given twice");
            if (value.empty()) return Fail("--token-file needs a file");
            options.TokenFile = value;
            continue;
        }
        if (portSeen) return Fail("--port given twice");
        const std::optional<int> port = PortOf(value, 0);
        if (!port) return Fail("--port takes a port from 0 to 65535, not '" + value + "'");
        options.Port = *port;
        portSeen = true;
    }
    if (options.TokenFile.empty()) return Fail("--token-file FILE is needed");
    if (options.Action == RemoteOptions::Mode::Serve) {
        // Serve takes no words after its flags, so whatever stopped the loop is an error.
        if (i < arguments.size()) return Fail("unexpected argument '" + arguments[i] + "'");
        return {options, ""};
    }
    if (i >= arguments.size()) return Fail("send needs a COMMAND");
    options.Command = arguments[i];
    // In "send h:7000 --token-file f echo a b" the loop stops at index 4: the command is "echo"
    // and the parameters are "a" and "b". With nothing after the command, the list is empty.
    options.Parameters.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
    return {options, ""};
}

std::string Usage() {
    return "Usage: cellblock-remote serve [--port P] --token-file FILE\n"
           "       cellblock-remote send HOST:PORT --token-file FILE COMMAND [PARAM ...]\n"
           "serve: turns the remote command channel on for this program, listens on 127.0.0.1 and\n"
           "  answers the command echo with its parameters, until SIGINT or SIGTERM.\n"
           "  --port P          the port to listen on (0, the default, picks a free one)\n"
           "  --token-file FILE the access token every peer must show first (the file's text\n"
           "                    without its trailing line break; it must not be empty)\n"
           "  A command it does not know is answered at once with the error\n"
           "  \"error unknown-command NAME\".\n"
           "send: shows the token, sends COMMAND with the parameters and prints the answer's\n"
           "  command and parameters; exit 1 when refused, closed, answered with an error or\n"
           "  unanswered within 5 s.\n"
           "  --help            show this text\n";
}

}  // namespace RemoteApp
