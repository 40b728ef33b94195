/*
 * Runs the UI program as a child process on layout files and checks the window ids, the element
 * tree as text or JSON, the error messages and the exit codes. Some files come from the source
 * tree's data/ui folder; the fixture makes the others by building window models in the test
 * process, serialising them and writing the bytes to a temporary folder. Expected positions follow
 * from a layout centred on the origin, whose height is the project's and whose width follows the
 * screen's aspect. The stored sample and the help text are compared with what the linked code
 * itself produces.
 */
#include "apps/ui/UIProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "apps/ui/SampleLayout.h"
#include "apps/ui/UIOptions.h"
#include "core/util/Any.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/File.h"
#include "tests/apps/ProgramRun.h"
#include "tests/core/TempFolder.h"

namespace UIApp {
namespace {

// The source folder is set when the test is built, so the sample is not looked for in the working
// folder.
const std::string samplePath = std::string(CELLBLOCK_SOURCE_DIR) + "/data/ui/Sample.protoqrw";

using AppTests::Outcome;

// Fixes the program's path; withErrors merges the error output into out, which the tests of
// failure messages need.
Outcome RunProgram(const std::vector<std::string>& words, bool withErrors = false) {
    return AppTests::RunProgram(CELLBLOCK_UI_PROGRAM, words, withErrors);
}

class UIProgramTest : public ::testing::Test {
protected:
    // Runs before each test, ahead of the serialising in Layout and LabelLayout. It acts on the
    // test process alone, not on the child. Several tests may share one process, so registering
    // again must do no harm.
    void SetUp() override { Framework::QuorWin::RegisterToolkitModule(); }

    // A layout file of empty windows with these ids.
    std::string Layout(const std::string& name, const std::vector<std::string>& ids) {
        auto list = std::make_shared<Framework::QuorWin::QRWWindowManager::WindowList>();
        // The windows go into the file in the order given. A test can therefore pass unsorted ids
        // and see whether the program sorts them.
        for (const std::string& id : ids) {
            auto w = std::make_shared<Framework::QuorWin::QRWContainerModel>();
            w->Id = id;
            list->push_back(w);
        }
        const auto bytes = Framework::Data::ProtobufSerializer().Write(Framework::Any::Shared(list));
        EXPECT_TRUE(bytes.has_value());
        // Built from iterators, so zero bytes inside the serialised message are kept rather than
        // ending the text.
        return File(name, std::string(bytes->begin(), bytes->end()));
    }
    // A layout file of the window "Sample" holding the label "status" with that anchor and
    // style.
    std::string LabelLayout(const std::string& name, const std::string& anchor, const std::string& style = {}) {
        auto list = std::make_shared<Framework::QuorWin::QRWWindowManager::WindowList>();
        auto w = std::make_shared<Framework::QuorWin::QRWContainerModel>();
        w->Id = "Sample";
        auto status = std::make_shared<Framework::QuorWin::QRWLabelModel>();
        // The anchor is stored as given, even an unknown one such as Lefx, so that the error
        // arises in the program that reads the file.
        status->Id = "status", status->Anchor = anchor;
        // An empty style leaves the model's own default in place instead of storing an empty name.
        if (!style.empty()) status->Style = style;
        // The label lies directly under the window, which is why errors name it 'Sample.status'.
        w->Children.push_back(status);
        list->push_back(w);
        const auto bytes = Framework::Data::ProtobufSerializer().Write(Framework::Any::Shared(list));
        EXPECT_TRUE(bytes.has_value());
        return File(name, std::string(bytes->begin(), bytes->end()));
    }
    // Also takes binary content held in a string. The name may contain folders, as in
    // tree/data/ui/notes.txt; the test creates those beforehand.
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = folder.In(name);
        // EXPECT, since an ASSERT macro cannot be used in a function that returns a value.
        EXPECT_TRUE(Base::File::WriteAllText(path, text));
        return path;
    }
    CoreTests::TempFolder folder;
};

TEST_F(UIProgramTest, TheSampleFileIsWhatTheWriterMakes) {
    std::ifstream file(samplePath, std::ios::binary);
    ASSERT_TRUE(file) << samplePath;
    // The extra parentheses around the first iterator keep the line from being parsed as the
    // declaration of a function.
    const std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto made = SampleLayout();
    ASSERT_TRUE(made.has_value());
    // Compared byte for byte, so a change to SampleLayout or to the serialiser's output needs the
    // stored file to be written anew.
    EXPECT_EQ(*made, stored);
}

TEST_F(UIProgramTest, WithoutOpenTheRegisteredWindowIdsOfEveryFileArePrintedSorted) {
    const std::string extra = Layout("Extra.protoqrw", {"Zeta", "Alpha", "Sample"});  // Sample replaces the sample's
    EXPECT_EQ(RunProgram({"--layout", samplePath}).out, "Sample\nSamplePopup\n");
    const Outcome both = RunProgram({"--layout", samplePath, "--layout", extra});
    EXPECT_EQ(both.exitCode, 0);
    // Sample is listed once although both files define it. The extra file holds Zeta before Alpha,
    // so the order seen here comes from sorting and not from the files.
    EXPECT_EQ(both.out, "Alpha\nSample\nSamplePopup\nZeta\n");
}

TEST_F(UIProgramTest, TheDebugWindowsRunTheirScripts) {
    const std::string debugFile = std::string(CELLBLOCK_SOURCE_DIR) + "/data/ui/DebugCalder.protoqrw";
    // Each window is paired with a piece of text its script must produce. In the raw strings \n is
    // a backslash and an n: line breaks within a text are printed escaped, so an element stays on
    // one line.
    const std::tuple<const char*, const char*> cases[] = {
        {"AppDebug", "SystemInfo.deviceModel"},
        {"Debug-Plugins", R"(text="\nHockeyApp: 'Not available' 'Not available'\nEveryPlay: Unknown)"},
        // No user record in the program: its correction reads as absent.
        {"TrustedClockDebug", R"(\nnull \n0\nnull ")"},
    };
    for (const auto& [window, shown] : cases) {
        const Outcome run = RunProgram({"--layout", debugFile, "--open", window});
        EXPECT_EQ(run.exitCode, 0) << window;
        EXPECT_NE(run.out.find(shown), std::string::npos) << run.out;
    }
}

TEST_F(UIProgramTest, WithoutLayoutTheFilesOfTheFirstDataUiFolderAboveTheProgramAreRead) {
    // The source tree's data/ui: the sample and the game's window files.
    EXPECT_EQ(RunProgram({}).out,
              "AdsDebug\nAppDebug\nCharacterObject\nCharacterStats\nCharactersMenu\nCurrencies\n"
              "Debug-EmptyBlackScreen\nDebug-Plugins\nDebug-Social\nDeprecatedVersionsDebug\n"
              "DeprecatedVersionsWidget\nIPhoneInterfaceDebug\nIPhoneSafeAreaDebug\nInitializationScreen\nMainMenu\nMainWindow\n"
              "PackageDebug\nPackageWidget\nPopUpChestOpening\nPopUpUnlockChara\nSample\nSamplePopup\n"
              "SettingsMenu\nTransition\nTrophyRoad\nTrophyRoadSection\nTrustedClockDebug\nWidgets\n");

    // The same program in a folder of its own: the source tree it was built from without
    // data/ui above it, that one when there is one; the folder CELLBLOCK_DATA names over both.
    const std::filesystem::path program = folder.In("tree/bin/cellblock-ui");
    // Only tree/bin is made at first. The run that falls back to the source tree needs
    // tree/data/ui to be absent, so that folder follows later.
    std::filesystem::create_directories(program.parent_path());
    std::error_code linked;
    // A hard link puts the program in the new folder without copying it, but cannot reach across
    // file systems; the copy below covers that. With the error_code argument a failure is reported
    // in linked instead of thrown.
    std::filesystem::create_hard_link(CELLBLOCK_UI_PROGRAM, program, linked);
    if (linked) std::filesystem::copy_file(CELLBLOCK_UI_PROGRAM, program);
    const std::string sourceWindows = RunProgram({}).out;
    EXPECT_EQ(AppTests::RunProgram(program.string(), {}).out, sourceWindows);
    std::filesystem::create_directories(folder.In("named"));
    // Placed before the program in the command, this is read by the shell as a variable for that
    // one run, so the test's own environment stays as it is. The quotes hold a path with spaces
    // together.
    const std::string named = "CELLBLOCK_DATA='" + folder.In("named") + "' ";
    // The named folder exists but has no ui folder. The program must then fail rather than fall
    // back to the windows of the source tree, which the run before has just found.
    const Outcome none = AppTests::RunProgram(named + program.string(), {}, true);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "cellblock-ui: no data/ui folder found in " + folder.In("named") +
                            " (CELLBLOCK_DATA); name layout files with --layout FILE\n");
    std::filesystem::create_directories(folder.In("tree/data/ui"));
    std::filesystem::rename(Layout("B.protoqrw", {"Beta"}), folder.In("tree/data/ui/B.protoqrw"));
    // A second file extension: .qrw files are read as well as .protoqrw ones.
    std::filesystem::rename(Layout("A.qrw", {"Alpha", "Zeta"}), folder.In("tree/data/ui/A.qrw"));
    // The content is a valid layout with a window, so its absence from the list shows that files
    // are chosen by extension.
    Layout("tree/data/ui/notes.txt", {"Ignored"});
    // The nearer folder replaces the source tree's instead of adding to it: none of the windows
    // listed earlier appear.
    EXPECT_EQ(AppTests::RunProgram(program.string(), {}).out, "Alpha\nBeta\nZeta\n");
    EXPECT_EQ(AppTests::RunProgram(program.string(), {"--open", "Beta"}).exitCode, 0);
    // CELLBLOCK_DATA stands for the data folder itself, so ui lies directly in it, with no data
    // level between.
    std::filesystem::create_directories(folder.In("named/ui"));
    std::filesystem::rename(Layout("C.protoqrw", {"Gamma"}), folder.In("named/ui/C.protoqrw"));
    EXPECT_EQ(AppTests::RunProgram(named + program.string(), {}).out, "Gamma\n");
    // The program in its usual place obeys the variable too, although it has a data/ui folder
    // above it.
    EXPECT_EQ(AppTests::RunProgram(named + CELLBLOCK_UI_PROGRAM, {}).out, "Gamma\n");
}

TEST_F(UIProgramTest, OpeningTheSamplePrintsItsElementTreeLaidOutForTheScreen) {
    const Outcome run = RunProgram({"--layout", samplePath, "--open", "Sample"});
    EXPECT_EQ(run.exitCode, 0);
    // A rect is x, y, width and height from the lower left corner, with the origin in the middle
    // and y pointing up. The header's y is 375 - 120 = 255, and the status label starts 20 from
    // the left edge, at -667 + 20 = -647. The depth is not the nesting level: header, footer and
    // status are siblings, yet have 1, 2 and 3.
    EXPECT_EQ(run.out,
              "Sample QRWContainer rect=(-667,-375,1334,750) widget=1334x750 depth=0 visible=true\n"
              "  header QRWContainer rect=(-667,255,1334,120) widget=1334x120 depth=1 visible=true\n"
              "    title QRWLabel rect=(-200,285,400,60) widget=400x60 depth=2 visible=true text=\"Cellblock\"\n"
              "  footer QRWContainer rect=(-667,-375,1334,120) widget=1334x120 depth=2 visible=true\n"
              "    ok QRWButton rect=(-100,-355,200,80) widget=200x80 depth=3 visible=true text=\"OK\"\n"
              "      QRWButton_Label QRWLabel rect=(-100,-355,200,80) widget=200x80 depth=4 visible=true text=\"OK\"\n"
              "  status QRWLabel rect=(-647,-30,400,60) widget=400x60 depth=3 visible=true text=\"Ready\"\n");

    // A wider screen over the same project size widens the layout: the containers pinned to
    // both side edges stretch with it and the label pinned to the left edge follows it.
    const Outcome wide = RunProgram({"--layout", samplePath, "--open", "Sample", "--screen", "2000x750", "--frames", "3"});
    // Half the width grows from 667 to 1000, so the bands start at -1000 and are 2000 wide. The
    // status label keeps its 400 and its distance of 20, which puts it at -1000 + 20 = -980.
    EXPECT_EQ(wide.exitCode, 0);
    EXPECT_NE(wide.out.find("  header QRWContainer rect=(-1000,255,2000,120) widget=2000x120"), std::string::npos)
        << wide.out;
    EXPECT_NE(wide.out.find("  footer QRWContainer rect=(-1000,-375,2000,120) widget=2000x120"), std::string::npos)
        << wide.out;
    EXPECT_NE(wide.out.find("  status QRWLabel rect=(-980,-30,400,60)"), std::string::npos) << wide.out;

    // A layout wider than any widget can be: the widget sizes stop at the int range.
    const Outcome widest = RunProgram({"--layout", samplePath, "--open", "Sample", "--screen", "99999999x1"});
    EXPECT_EQ(widest.exitCode, 0);
    EXPECT_NE(widest.out.find("Sample QRWContainer rect=(-3.75e+10,-375,7.5e+10,750) widget=2147483647x750"),
              std::string::npos)
        << widest.out;
}

TEST_F(UIProgramTest, EveryElementOfTheSampleLiesOnScreenAndApartFromTheOthers) {
    // The rectangles of the header, footer and status, and of the title and button in
    // their bands, for narrower, equal and wider screens than the project's.
    for (const char* screen : {"1024x768", "1334x750", "2436x1125", "750x1334"}) {
        // The narrowest is 750x1334: 750 * 750 / 1334 is about 421.7, taken up to 422. The status
        // label then runs from -211 + 20 = -191 to 209 and still ends within the right edge at
        // 211.
        const Outcome run = RunProgram({"--open", "Sample", "--json", "--screen", screen});
        ASSERT_EQ(run.exitCode, 0) << screen;
        const nlohmann::json doc = nlohmann::json::parse(run.out);
        // The layout is centred on the origin, so its edges lie at plus and minus half its size.
        const double halfWidth = doc["layout"]["width"].get<double>() / 2, halfHeight = doc["layout"]["height"].get<double>() / 2;
        // True if the rectangle lies within all four edges; touching an edge counts as inside. A
        // json number can be compared directly but not added, hence get<double>() in the sums.
        const auto inside = [&](const nlohmann::json& element) {
            const nlohmann::json& r = element["rect"];
            return r["x"] >= -halfWidth && r["x"].get<double>() + r["width"].get<double>() <= halfWidth &&
                   r["y"] >= -halfHeight && r["y"].get<double>() + r["height"].get<double>() <= halfHeight;
        };
        // True if one rectangle ends at or below the point where the other begins. Only the
        // vertical direction is looked at, which is enough for bands that span the full width.
        const auto apart = [](const nlohmann::json& a, const nlohmann::json& b) {
            const nlohmann::json &r = a["rect"], &q = b["rect"];
            return r["y"].get<double>() + r["height"].get<double>() <= q["y"] ||
                   q["y"].get<double>() + q["height"].get<double>() <= r["y"];
        };
        const nlohmann::json& root = doc["root"];
        // The children are taken by position, in the order the sample holds them: header, footer,
        // status.
        const nlohmann::json &header = root["children"][0], &footer = root["children"][1], &status = root["children"][2];
        for (const nlohmann::json* e : {&header, &header["children"][0], &footer, &footer["children"][0], &status})
            EXPECT_TRUE(inside(*e)) << screen << " " << (*e)["id"];
        EXPECT_TRUE(apart(header, status)) << screen;
        EXPECT_TRUE(apart(footer, status)) << screen;
        // Confirms that the footer's first child, whose place was checked above, really is the
        // button.
        EXPECT_EQ(footer["children"][0]["text"], "OK");
    }
}

TEST_F(UIProgramTest, JsonCarriesTheWindowSizesAndTheWholeTree) {
    const Outcome run =
        RunProgram({"--json", "--layout", samplePath, "--open", "Sample", "--screen", "2000x750", "--project", "1334x750"});
    ASSERT_EQ(run.exitCode, 0);
    // The output is parsed twice. An ordered_json keeps the keys as they were written, which the
    // key checks need; the plain json used for the values sorts them.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(run.out);
    const auto keys = [](const nlohmann::ordered_json& object) {
        std::vector<std::string> names;
        for (const auto& item : object.items()) names.push_back(item.key());
        return names;
    };
    EXPECT_EQ(keys(ordered), (std::vector<std::string>{"window", "screen", "layout", "root"}));
    EXPECT_EQ(keys(ordered["root"]),
              (std::vector<std::string>{"id", "class", "rect", "widget", "depth", "visible", "children"}));
    // The status label has a text key between visible and children. A container has none, as the
    // root's list above and the last check of this test show.
    EXPECT_EQ(keys(ordered["root"]["children"][2]),
              (std::vector<std::string>{"id", "class", "rect", "widget", "depth", "visible", "text", "children"}));
    const nlohmann::json doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["window"], "Sample");
    // Numbers in this library compare by value, so 2000 and 2000.0 are equal here and these checks
    // do not tell whole numbers from floating-point ones.
    EXPECT_EQ(doc["screen"], (nlohmann::json{{"width", 2000}, {"height", 750}}));
    EXPECT_EQ(doc["layout"], (nlohmann::json{{"width", 2000.0}, {"height", 750.0}}));
    const nlohmann::json& root = doc["root"];
    EXPECT_EQ(root["id"], "Sample");
    EXPECT_EQ(root["class"], "QRWContainer");
    EXPECT_EQ(root["rect"], (nlohmann::json{{"x", -1000.0}, {"y", -375.0}, {"width", 2000.0}, {"height", 750.0}}));
    EXPECT_EQ(root["widget"], (nlohmann::json{{"width", 2000}, {"height", 750}}));
    EXPECT_EQ(root["depth"], 0);
    EXPECT_EQ(root["visible"], true);
    // ASSERT, because indexing a const json array past its end is undefined and children 1 and 2
    // are read below.
    ASSERT_EQ(root["children"].size(), 3u);
    const nlohmann::json& footer = root["children"][1];
    EXPECT_EQ(footer["id"], "footer");
    ASSERT_EQ(footer["children"].size(), 1u);
    const nlohmann::json& ok = footer["children"][0];
    EXPECT_EQ(ok["class"], "QRWButton");
    EXPECT_EQ(ok["text"], "OK");
    // One more than the footer's 2, as in the text listing.
    EXPECT_EQ(ok["depth"], 3);
    ASSERT_EQ(ok["children"].size(), 1u);
    EXPECT_EQ(ok["children"][0]["class"], "QRWLabel");
    // An element without children still carries the key, with an empty array, so a reader need not
    // test for it.
    EXPECT_EQ(ok["children"][0]["children"], nlohmann::json::array());
    EXPECT_EQ(root["children"][2]["id"], "status");
    EXPECT_EQ(root["children"][2]["text"], "Ready");
    EXPECT_FALSE(footer.contains("text"));
}

TEST_F(UIProgramTest, TheLayoutTakesTheProjectHeightAndTheScreensAspect) {
    struct Case {
        std::string screen, project;
        double width, height;
    };
    // The height is the project's and the width is that height times the screen's aspect. For a
    // 1000x1000 project on a 1334x750 screen this is 1000 * 1334 / 750 = 1778.67, so 1779; the
    // project's own width plays no part.
    const Case cases[] = {
        {"1334x750", "1334x750", 1334, 750},
        {"1334x750", "2668x1500", 2668, 1500},
        {"1334x750", "1000x1000", 1779, 1000},  // the width taken to the next whole number
        {"2000x750", "1334x750", 2000, 750},
    };
    for (const Case& c : cases) {
        // SamplePopup is opened rather than Sample, so the sizes are seen to hold for a second
        // window.
        const Outcome run =
            RunProgram({"--layout", samplePath, "--open", "SamplePopup", "--json", "--screen", c.screen, "--project", c.project});
        ASSERT_EQ(run.exitCode, 0) << c.project;
        const nlohmann::json doc = nlohmann::json::parse(run.out);
        EXPECT_EQ(doc["layout"], (nlohmann::json{{"width", c.width}, {"height", c.height}})) << c.screen << " " << c.project;
        // The window fills the layout, centred on it.
        EXPECT_EQ(doc["root"]["rect"],
                  (nlohmann::json{{"x", -c.width / 2}, {"y", -c.height / 2}, {"width", c.width}, {"height", c.height}}))
            << c.project;
    }
}

TEST_F(UIProgramTest, BadFilesUnknownWindowsAndBadFlagsExitWithTheirCodes) {
    const std::string garbage = File("Garbage.protoqrw", std::string("\xff\xff\xff\xff\x0f", 5));
    const std::string missing = folder.In("Missing.protoqrw");
    // A file without windows is valid and loads; the run fails only because no window of that name
    // is registered.
    const std::string empty = Layout("Empty.protoqrw", {});
    // An anchor is checked when the file is read, so this file fails both with and without --open.
    const std::string badAnchor = LabelLayout("BadAnchor.protoqrw", "Lefx");
    const std::string badStyle = LabelLayout("BadStyle.protoqrw", "Left", "NoSuchTemplate");
    struct Case {
        std::vector<std::string> words;
        int exitCode;
        std::string message;  // in the merged output (none: the listing); with exit 1 nothing else is printed
    };
    // Exit code 1 means that a file or window could not be used, 2 that the command line was
    // refused. In the second row the good sample comes first and does not save the run: one
    // unreadable file is enough to end it.
    const Case cases[] = {
        {{"--layout", missing, "--open", "Sample"}, 1, "cannot read " + missing},
        {{"--layout", samplePath, "--layout", garbage, "--open", "Sample"}, 1, garbage + " is no layout file"},
        {{"--layout", samplePath, "--open", "Nowhere"}, 1, "unknown window Nowhere"},
        {{"--layout", empty, "--open", "Sample"}, 1, "unknown window Sample"},
        {{"--layout", badAnchor}, 1, "In '" + badAnchor + "', the element 'Sample.status' has an unknown anchor 'Lefx'."},
        {{"--layout", badAnchor, "--open", "Sample"}, 1, "In '" + badAnchor + "', the element 'Sample.status'"},
        {{"--layout", badStyle}, 0, ""},  // the templates are known only when the window opens
        {{"--layout", badStyle, "--open", "Sample"}, 1, "window Sample did not open: Failed to load prefab NoSuchTemplate"},
        {{"--json"}, 2, "--json needs --open NAME"},
        {{"--layout", samplePath, "--screen", "1024x768"}, 2, "--screen needs --open NAME"},
        {{"--frames", "2", "--project", "1334x750"}, 2, "--frames needs --open NAME"},
        {{"--fast"}, 2, "unknown flag --fast"},
        {{samplePath}, 2, "unexpected word"},
        {{"--layout"}, 2, "--layout needs a value"},
        {{"--open", "Sample", "--screen", "1334"}, 2, "--screen needs WxH"},
        {{"--open", "Sample", "--project", "0x750"}, 2, "--project needs WxH"},
        {{"--open", "Sample", "--frames", "-1"}, 2, "--frames needs a whole number"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunProgram(c.words, true);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        // The row without a message is the bad style that is only listed, so its whole output is
        // the one window id.
        if (c.message.empty())
            EXPECT_EQ(run.out, "Sample\n");
        else
            EXPECT_NE(run.out.find("cellblock-ui: " + c.message), std::string::npos) << run.out;
        if (c.exitCode == 1) {
            // The first newline is also the last character, so the error is a single line with
            // nothing after it.
            EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
            // No part of the element tree may have been printed before the window failed to open.
            EXPECT_EQ(run.out.find("QRWContainer"), std::string::npos) << run.out;
        }
    }
}

TEST_F(UIProgramTest, HelpExplainsEveryFlag) {
    const Outcome run = RunProgram({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // The child's output must equal the text from the linked code exactly, so nothing may be
    // printed around it. The loop below then checks that this text mentions each flag with its
    // value's form.
    EXPECT_EQ(run.out, UIUsage());
    for (const char* flag : {"--layout FILE", "--open NAME", "--screen WxH", "--project WxH", "--frames N", "--json", "--help"})
        EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace UIApp
