#pragma once
// ConsoleRepeats: how the engine console shows a message that comes again and again (every
// frame, say) once rather than each time. It keeps the last few distinct texts it let
// through, with how often each came again since; a text among them is a repeat, to be
// counted and not shown. A text that has not come again for a while (more distinct texts
// than it keeps came after it) leaves; when it was repeated, its count is due then, and all
// counts are due at the end (Flush). A due count reads "<text's first line> (repeated N more
// times)".
//
//   ConsoleRepeats repeats;
//   std::string due;
//   if (!repeats.Admit(1, text, due)) return;  // a repeat: counted
//   if (!due.empty()) Write(due);
//   Write(text);

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ConsoleRepeats {
public:
    // How many distinct texts are kept.
    static constexpr std::size_t kKept = 8;

    // True when the text of that kind (a number of the caller's: the same text of another
    // kind is another message) is to be shown, for it was not among the kept ones; `due` is
    // then the count line of the text that left to make room, or empty. False for a repeat.
    bool Admit(int kind, std::string_view text, std::string& due);
    struct Due {
        int kind = 0;
        std::string line;
    };
    // The count lines of every kept text that was repeated, oldest first, with their kinds;
    // the counts start again from none.
    std::vector<Due> Flush();

    // "<text's first line> (repeated N more times)", or "... 1 more time".
    static std::string CountLine(std::string_view text, std::int64_t repeats);

private:
    struct Kept {
        int kind = 0;
        std::string text;
        std::int64_t repeats = 0;
    };
    // The most recently seen last.
    std::deque<Kept> _kept;
};

}  // namespace Engine
