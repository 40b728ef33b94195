#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/File.h"
#include "tests/apps/ProgramRun.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/data/NestedMessages.h"

namespace {

using DataTests::Bytes;

// A layout file of one window "Deep" whose containers nest `containers` deep, the window
// included: two levels of the reader's bound each (the element and its container message).
std::string DeepLayout(const CoreTests::TempFolder& folder, int containers) {
    const Bytes id = {0x22, 0x04, 'D', 'e', 'e', 'p'};
    const Bytes window = DataTests::Concat(DataTests::Nest({{0xA2, 0x06}, {0x0A}}, 2 * containers - 1), id);
    const Bytes file = DataTests::Nest({{0x0A}}, 1, window);
    const std::string path = folder.In("Deep" + std::to_string(containers) + ".protoqrw");
    EXPECT_TRUE(Base::File::WriteAllBytes(path, file));
    return path;
}

int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

}  // namespace

// A window nested to the bound of the layout reader lists and opens; one nested past it (up to
// 10,000 containers deep) ends the program with the reader's error, which names the bound.
TEST(NestedLayoutTest, AWindowNestedPastTheBoundEndsWithAnErrorNamingIt) {
    CoreTests::TempFolder folder;
    const std::string atBound = DeepLayout(folder, 128), pastBound = DeepLayout(folder, 129),
                      farPast = DeepLayout(folder, 10000);
    const std::string refused = " is no layout file: Message nested deeper than 256 levels at position ";
    struct Case {
        std::vector<std::string> words;
        int exitCode;
        std::string output;  // a part of the merged output
        int containers;      // the containers printed
    };
    const Case cases[] = {
        {{"--layout", atBound}, 0, "Deep\n", 0},
        {{"--layout", atBound, "--open", "Deep"}, 0, "Deep QRWContainer ", 128},
        {{"--layout", pastBound}, 1, "cellblock-ui: " + pastBound + refused, 0},
        {{"--layout", farPast, "--open", "Deep"}, 1, "cellblock-ui: " + farPast + refused, 0},
    };
    for (const Case& c : cases) {
        const AppTests::Outcome run = AppTests::RunProgram(CELLBLOCK_UI_PROGRAM, c.words, true);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.words.back() << ": " << run.out.substr(0, 500);
        EXPECT_NE(run.out.find(c.output), std::string::npos) << run.out.substr(0, 500);
        EXPECT_EQ(Count(run.out, " QRWContainer "), c.containers) << c.words.back();
    }
}
