#include "apps/ui/UIProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/ui/SampleLayout.h"
#include "apps/ui/UIOptions.h"
#include "core/util/Any.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/File.h"
#include "tests/apps/ProgramRun.h"
#include "tests/core/TempFolder.h"

namespace UIApp {
namespace {

const std::string samplePath = std::string(CELLBLOCK_SOURCE_DIR) + "/data/ui/Sample.protoqrw";

using AppTests::Outcome;

Outcome RunProgram(const std::vector<std::string>& words, bool withErrors = false) {
    return AppTests::RunProgram(CELLBLOCK_UI_PROGRAM, words, withErrors);
}

class UIProgramTest : public ::testing::Test {
protected:
    void SetUp() override { Framework::QuorWin::RegisterToolkitModule(); }

    // A layout file of empty windows with these ids.
    std::string Layout(const std::string& name, const std::vector<std::string>& ids) {
        auto list = std::make_shared<Framework::QuorWin::QRWWindowManager::WindowList>();
        for (const std::string& id : ids) {
            auto w = std::make_shared<Framework::QuorWin::QRWContainerModel>();
            w->Id = id;
            list->push_back(w);
        }
        const auto bytes = Framework::Data::ProtobufSerializer().Write(Framework::Any::Shared(list));
        EXPECT_TRUE(bytes.has_value());
        return File(name, std::string(bytes->begin(), bytes->end()));
    }
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = folder.In(name);
        EXPECT_TRUE(Base::File::WriteAllText(path, text));
        return path;
    }
    CoreTests::TempFolder folder;
};

TEST_F(UIProgramTest, TheSampleFileIsWhatTheWriterMakes) {
    std::ifstream file(samplePath, std::ios::binary);
    ASSERT_TRUE(file) << samplePath;
    const std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto made = SampleLayout();
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(*made, stored);
}

TEST_F(UIProgramTest, WithoutOpenTheRegisteredWindowIdsOfEveryFileArePrintedSorted) {
    const std::string extra = Layout("Extra.protoqrw", {"Zeta", "Alpha", "Sample"});  // Sample replaces the sample's
    EXPECT_EQ(RunProgram({"--layout", samplePath}).out, "Sample\nSamplePopup\n");
    const Outcome both = RunProgram({"--layout", samplePath, "--layout", extra});
    EXPECT_EQ(both.exitCode, 0);
    EXPECT_EQ(both.out, "Alpha\nSample\nSamplePopup\nZeta\n");
    EXPECT_EQ(RunProgram({}).out, "");
}

TEST_F(UIProgramTest, OpeningTheSamplePrintsItsElementTreeLaidOutForTheScreen) {
    const Outcome run = RunProgram({"--layout", samplePath, "--open", "Sample"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "Sample QRWContainer rect=(-667,-375,1334,750) widget=1334x750 depth=0 visible=true\n"
              "  header QRWContainer rect=(-667,255,1334,120) widget=1334x120 depth=1 visible=true\n"
              "    title QRWLabel rect=(267,315,400,60) widget=400x60 depth=2 visible=true\n"
              "  footer QRWContainer rect=(-667,-375,1334,120) widget=1334x120 depth=2 visible=true\n"
              "    ok QRWButton rect=(467,-335,200,80) widget=200x80 depth=3 visible=true\n"
              "      QRWButton_Label QRWLabel rect=(467,-335,200,80) widget=200x80 depth=4 visible=true\n"
              "  status QRWLabel rect=(-667,315,400,60) widget=400x60 depth=3 visible=true\n");

    // A wider screen over the same project size widens the layout: the containers pinned to
    // both side edges stretch with it and the label pinned to the left edge follows it.
    const Outcome wide = RunProgram({"--layout", samplePath, "--open", "Sample", "--screen", "2000x750", "--frames", "3"});
    EXPECT_EQ(wide.exitCode, 0);
    EXPECT_NE(wide.out.find("  header QRWContainer rect=(-1000,255,2000,120) widget=2000x120"), std::string::npos)
        << wide.out;
    EXPECT_NE(wide.out.find("  footer QRWContainer rect=(-1000,-375,2000,120) widget=2000x120"), std::string::npos)
        << wide.out;
    EXPECT_NE(wide.out.find("  status QRWLabel rect=(-1000,315,400,60)"), std::string::npos) << wide.out;
}

TEST_F(UIProgramTest, JsonCarriesTheWindowSizesAndTheWholeTree) {
    const Outcome run =
        RunProgram({"--json", "--layout", samplePath, "--open", "Sample", "--screen", "2000x750", "--project", "1334x750"});
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["window"], "Sample");
    EXPECT_EQ(doc["screen"], (nlohmann::json{{"width", 2000}, {"height", 750}}));
    EXPECT_EQ(doc["layout"], (nlohmann::json{{"width", 2000.0}, {"height", 750.0}}));
    const nlohmann::json& root = doc["root"];
    EXPECT_EQ(root["id"], "Sample");
    EXPECT_EQ(root["class"], "QRWContainer");
    EXPECT_EQ(root["rect"], (nlohmann::json{{"x", -1000.0}, {"y", -375.0}, {"width", 2000.0}, {"height", 750.0}}));
    EXPECT_EQ(root["widget"], (nlohmann::json{{"width", 2000}, {"height", 750}}));
    EXPECT_EQ(root["depth"], 0);
    EXPECT_EQ(root["visible"], true);
    ASSERT_EQ(root["children"].size(), 3u);
    const nlohmann::json& footer = root["children"][1];
    EXPECT_EQ(footer["id"], "footer");
    ASSERT_EQ(footer["children"].size(), 1u);
    const nlohmann::json& ok = footer["children"][0];
    EXPECT_EQ(ok["class"], "QRWButton");
    EXPECT_EQ(ok["depth"], 3);
    ASSERT_EQ(ok["children"].size(), 1u);
    EXPECT_EQ(ok["children"][0]["class"], "QRWLabel");
    EXPECT_EQ(ok["children"][0]["children"], nlohmann::json::array());
    EXPECT_EQ(root["children"][2]["id"], "status");
}

TEST_F(UIProgramTest, TheLayoutTakesTheProjectHeightAndTheScreensAspect) {
    struct Case {
        std::string screen, project;
        double width, height;
    };
    const Case cases[] = {
        {"1334x750", "1334x750", 1334, 750},
        {"1334x750", "2668x1500", 2668, 1500},
        {"1334x750", "1000x1000", 1779, 1000},  // the width taken to the next whole number
        {"2000x750", "1334x750", 2000, 750},
    };
    for (const Case& c : cases) {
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
    struct Case {
        std::vector<std::string> words;
        int exitCode;
        std::string message;  // in the merged output; with exit 1 nothing else is printed
    };
    const Case cases[] = {
        {{"--layout", missing, "--open", "Sample"}, 1, "cannot read " + missing},
        {{"--layout", samplePath, "--layout", garbage, "--open", "Sample"}, 1, garbage + " is no layout file"},
        {{"--layout", samplePath, "--open", "Nowhere"}, 1, "unknown window Nowhere"},
        {{"--open", "Sample"}, 1, "unknown window Sample"},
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
        EXPECT_NE(run.out.find("cellblock-ui: " + c.message), std::string::npos) << run.out;
        if (c.exitCode == 1) {
            EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
            EXPECT_EQ(run.out.find("QRWContainer"), std::string::npos) << run.out;
        }
    }
}

TEST_F(UIProgramTest, HelpExplainsEveryFlag) {
    const Outcome run = RunProgram({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, UIUsage());
    for (const char* flag : {"--layout FILE", "--open NAME", "--screen WxH", "--project WxH", "--frames N", "--json", "--help"})
        EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace UIApp
