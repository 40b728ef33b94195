#pragma once
// ConsoleRepeats: how the engine console shows a message that comes again frame after frame
// once rather than each time. It keeps the last few distinct texts it let through, each with
// the frame it was last seen in and how often it came again since it was shown. A text among
// them seen in the same frame or the frame before is a repeat, to be counted and not shown;
// seen again only later, its run of repeats is over and it shows anew. A run's count is due
// when the run is over, when the text leaves to make room (more distinct texts than are
// kept came after it), and at the end (Flush). A due count reads "<text's first line>
// (repeated N more times)".
//
//   ConsoleRepeats repeats;
//   std::string due;
//   const bool show = repeats.Admit(kind, text, frame, due);
//   if (!due.empty()) Write(due);
//   if (show) Write(text);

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

    // Whether the text of that kind (a number of the caller's: the same text of another kind
    // is another message), in that frame, is to be shown; false for a repeat. `due` is the
    // count line that is due now (of this text's run that is over, or of the text that left
    // to make room), or empty.
    bool Admit(int kind, std::string_view text, std::int64_t frame, std::string& due);

    struct Due {
        int kind = 0;
        std::string line;
    };
    // The count lines of every kept text whose run has repeats, oldest first, with their
    // kinds; the counts start again from none.
    std::vector<Due> Flush();

    // "<text's first line> (repeated N more times)", or "... 1 more time".
    static std::string CountLine(std::string_view text, std::int64_t repeats);

private:
    struct Kept {
        int kind = 0;
        std::string text;
        std::int64_t frame = 0;
        std::int64_t repeats = 0;
    };
    // The most recently seen last.
    std::deque<Kept> _kept;
};

}  // namespace Engine
