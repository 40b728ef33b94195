// The engine console's form of a message: one line by default, whole for errors and
// exceptions and in verbose mode, colour markup as terminal colours or taken out, and a
// message that comes every frame shown once with its count (one seen again only later shows
// again).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/ConsoleLogHandler.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/ConsoleRepeats.h"
#include "platform/engine/ConsoleText.h"

using namespace Engine;

namespace EngineTests {
namespace {

// A message as the loggers hand it on: its text, a blank line, its stack trace.
const std::string kTraced = "[SystemCore]: Could not file local copy of config.json from Exception:\n"
                            "Could not find file 'patch/config.json'.\n\n"
                            "Framework.SystemCoreStartup:ReadCachedOnlineConfig()\nmain()\n`\n\n";

// Follows a log message from its raw text to what the console prints. ConsoleText shapes one
// message, shortening it by level and verbosity and handling colour markup. ConsoleRepeats decides
// by kind, text and frame number whether a message is shown, and hands back a count line for those
// held back. ConsoleLogHandler is then tested with both in place, writing to temporary files that
// the tests read back. Counts come out late, when a run ends, a text is pushed out or a flush is
// asked for, so the order of calls matters in these tests.
TEST(ConsoleText, AMessageTakesOneLineButErrorsAndVerboseKeepTheirTrace) {
    struct Case {
        LogType level;
        bool verbose;
        std::string text;
        std::string shown;
    };
    // The message ends at the blank line; the line break inside it becomes a space and the trace
    // is dropped.
    const std::string oneLine =
        "[SystemCore]: Could not file local copy of config.json from Exception: Could not find file 'patch/config.json'.";
    // Even a message shown whole loses its two closing line breaks.
    const std::string whole = kTraced.substr(0, kTraced.size() - 2);
    // Only plain logs and warnings are shortened, and only when not verbose. A leading line break
    // is skipped, so it does not leave an empty line as the message.
    const Case cases[] = {
        {LogType::Log, false, kTraced, oneLine},
        {LogType::Warning, false, kTraced, oneLine},
        {LogType::Log, false, "plain", "plain"},
        {LogType::Log, false, "\nafter a line break\nand another\n", "after a line break and another"},
        {LogType::Error, false, kTraced, whole},
        {LogType::Assert, false, kTraced, whole},
        {LogType::Exception, false, "Base.KeyNotFoundException: gone\nmain()", "Base.KeyNotFoundException: gone\nmain()"},
        {LogType::Log, true, kTraced, whole},
        {LogType::Warning, true, kTraced, whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + (c.verbose ? " (verbose)" : ""));
        EXPECT_EQ(ConsoleText::Shown(c.level, c.text, c.verbose), c.shown);
    }
}

TEST(ConsoleText, ColourMarkupBecomesTerminalColoursOrIsTakenOut) {
    const std::string text = "<color=cyan>[RemoteEndpoint]</color>: listening <color=#FF0000>now</color>";
    EXPECT_EQ(ConsoleText::WithColours(text, false), "[RemoteEndpoint]: listening now");
    // The sequence 38;5;n picks a colour from the terminal's 256-colour palette and 39 returns to
    // the default one. In the palette's colour cube the index is 16 + 36r + 6g + b with channels
    // from 0 to 5, so cyan (0, 5, 5) is 51 and red (5, 0, 0) is 196.
    EXPECT_EQ(ConsoleText::WithColours(text, true),
              "\x1b[38;5;51m[RemoteEndpoint]\x1b[39m: listening \x1b[38;5;196mnow\x1b[39m");
    // White is the terminal's own colour; what is not markup stays as written.
    EXPECT_EQ(ConsoleText::WithColours("<color=white>[Misc]</color>: a", true), "[Misc]: a");
    EXPECT_EQ(ConsoleText::WithColours("vector<int> and <b>", true), "vector<int> and <b>");
    EXPECT_EQ(ConsoleText::WithColours("no markup", true), "no markup");
}

TEST(ConsoleRepeats, MessagesOfEveryFrameAreShownOnceAndCountedToTheEnd) {
    ConsoleRepeats repeats;
    std::vector<std::string> shown;
    std::string due;
    // Two messages every frame for 100 frames.
    for (int frame = 0; frame < 100; ++frame)
        for (const std::string text : {"[Save]: WriteData Exception", "[Save]: could not be written"}) {
            // The two texts alternate, so comparing with the last message alone would never find a
            // repeat. The count line stays empty while a run goes on.
            if (repeats.Admit(2, text, frame, due)) shown.push_back(text);
            EXPECT_TRUE(due.empty());
        }
    EXPECT_EQ(shown, (std::vector<std::string>{"[Save]: WriteData Exception", "[Save]: could not be written"}));
    // The same text of another kind (another level) is another message.
    EXPECT_TRUE(repeats.Admit(1, "[Save]: could not be written", 99, due));
    // Only texts that were held back are reported: the one admitted once as kind 1 has no entry.
    // Of 100 sightings the first was shown, which leaves 99. Flushing also clears the counts, so a
    // second flush gives nothing.
    const std::vector<ConsoleRepeats::Due> counts = repeats.Flush();
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].line, "[Save]: WriteData Exception (repeated 99 more times)");
    EXPECT_EQ(counts[0].kind, 2);
    EXPECT_EQ(counts[1].line, "[Save]: could not be written (repeated 99 more times)");
    EXPECT_TRUE(repeats.Flush().empty());
}

TEST(ConsoleRepeats, ATextSeenAgainOnlyFramesLaterShowsAgainAfterTheCountOfItsRun) {
    ConsoleRepeats repeats;
    std::string due;
    EXPECT_TRUE(repeats.Admit(1, "Seq play", 10, due));
    // Frame 500 is far from frame 10, so this starts a new run; nothing was held back in the old
    // one, so no count is due.
    EXPECT_TRUE(repeats.Admit(1, "Seq play", 500, due));
    EXPECT_TRUE(due.empty());
    EXPECT_FALSE(repeats.Admit(1, "Seq play", 500, due));
    EXPECT_FALSE(repeats.Admit(1, "Seq play", 501, due));
    // Ends the run of frames 500 and 501, whose two held-back messages are handed over now. The
    // new run has none yet, so the flush finds nothing.
    EXPECT_TRUE(repeats.Admit(1, "Seq play", 900, due));
    EXPECT_EQ(due, "Seq play (repeated 2 more times)");
    EXPECT_TRUE(repeats.Flush().empty());
}

TEST(ConsoleRepeats, ARepeatedTextThatLeavesForNewerOnesHasItsCountDueThen) {
    ConsoleRepeats repeats;
    std::string due;
    EXPECT_TRUE(repeats.Admit(1, "first\nits trace", 0, due));
    EXPECT_FALSE(repeats.Admit(1, "first\nits trace", 0, due));
    // Starts at 1 because the first text already takes one of the kept places; after the loop they
    // are all full and nothing has been pushed out.
    for (std::size_t i = 1; i < ConsoleRepeats::kKept; ++i) {
        EXPECT_TRUE(repeats.Admit(1, "other " + std::to_string(i), 0, due));
        EXPECT_TRUE(due.empty());
    }
    EXPECT_TRUE(repeats.Admit(1, "one too many", 0, due));
    // The count line names only the first line of the text, without its trace, and uses the
    // singular for one.
    EXPECT_EQ(due, "first (repeated 1 more time)");
    // Gone from the kept texts, it shows again.
    EXPECT_TRUE(repeats.Admit(1, "first\nits trace", 0, due));
}

// The text a stream of the test's own received.
std::string ConsoleWritten(std::FILE* file) {
    // The handler writes through this same stream, so its output is flushed and the position moved
    // back to the start before reading.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

TEST(ConsoleLogHandler, WritesTheConsoleFormOnceAndKeepsTheWholeRecord) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(err, nullptr);
    {
        ConsoleLogHandler console(out, err);
        // Nothing runs a frame between these writes, so the second and third count as repeats of
        // the first.
        for (int frame = 0; frame < 3; ++frame) console.Write(LogType::Warning, nullptr, kTraced);
        console.Write(LogType::Log, nullptr, "<color=white>[Net]</color>: up");
        console.Write(LogType::Error, nullptr, "broken\n\nat main()");
        console.FlushRepeats();
        // Three warnings, one log and one error: messages held back on the console are still
        // recorded, with their full text, while the count line adds no record.
        ASSERT_EQ(console.Records().size(), 5u);
        EXPECT_EQ(console.Records()[0].text, kTraced);

        EXPECT_EQ(ConsoleWritten(out), "[Net]: up\n");
        const std::string first = ConsoleText::OneLine(kTraced);
        // Warnings and errors go to the second stream and plain logs to the first. The warning's
        // count comes after the error because only the flush releases it.
        EXPECT_EQ(ConsoleWritten(err), first + "\nbroken\n\nat main()\n" + first + " (repeated 2 more times)\n");
    }
    std::fclose(out);
    std::fclose(err);
}

TEST(ConsoleLogHandler, VerboseWritesEveryMessageWhole) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(err, nullptr);
    ConsoleOutput::SetVerbose(true);
    {
        ConsoleLogHandler console(out, err);
        console.Write(LogType::Warning, nullptr, kTraced);
    }
    // The switch belongs to ConsoleOutput and outlives the handler, so it is turned off again
    // before later tests write anything.
    ConsoleOutput::SetVerbose(false);
    EXPECT_EQ(ConsoleWritten(err), kTraced.substr(0, kTraced.size() - 2) + "\n");
    std::fclose(out);
    std::fclose(err);
}

}  // namespace
}  // namespace EngineTests
