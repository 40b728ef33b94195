// The development check of "allScripts.xml".

#include <gtest/gtest.h>

#include <string>

#include "framework/script/host/HostModule.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "platform/engine/Debug.h"
#include "tests/framework/assets/AssetsFixture.h"

namespace {

using QuorScript::Host::ScriptUtils;

// Each test puts an "allScripts.xml" in the streaming folder, or leaves it out, and then compiles
// it. The outcome is judged three ways: by the returned flag, by the log messages that name an
// entry, and by the lines left on the debug console.
class ScriptUtilsExportedTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        QuorScript::Host::RegisterHostModule();
        // The console object is shared between tests, so an earlier "Finished compilation" would
        // otherwise be counted here.
        Engine::Debug::console().ClearRecords();
    }
    // Compares the whole text of a record, so a line that merely contains the words does not
    // count.
    static int ConsoleLinesWith(const std::string& text) {
        int n = 0;
        for (const Engine::LogRecord& r : Engine::Debug::console().Records()) n += r.text == text ? 1 : 0;
        return n;
    }
};

TEST_F(ScriptUtilsExportedTest, AFailingEntryIsLoggedAndTheOthersStillCompile) {
    // The second script is the one that fails to compile. The third holds "1 &lt; 2", which must
    // reach the compiler unescaped as "1 < 2".
    Write(streaming, "allScripts.xml",
          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfExportedXmlScriptTest>\n"
          "  <ExportedXmlScriptTest><id>first</id><script>int a = 1;</script></ExportedXmlScriptTest>\n"
          "  <ExportedXmlScriptTest><id>second</id><script>int b, c;</script></ExportedXmlScriptTest>\n"
          "  <ExportedXmlScriptTest><id>third</id><script>bool Up() { return 1 &lt; 2; }</script></ExportedXmlScriptTest>\n"
          "</ArrayOfExportedXmlScriptTest>\n");
    // True although one entry failed, so the result does not tell whether each script compiled.
    EXPECT_TRUE(ScriptUtils::CompileAllExportedQuorScript());
    // One failure, named by its entry's id (the code context of its compile error).
    EXPECT_EQ(LoggedWith("second"), 1);
    EXPECT_EQ(LoggedWith("first") + LoggedWith("third"), 0);
    EXPECT_EQ(ConsoleLinesWith("Finished compilation"), 1);
}

TEST_F(ScriptUtilsExportedTest, AMissingFileMalformedTextOrAnotherRootCompilesNothing) {
    // Nothing has been written yet, so this is the missing file.
    EXPECT_FALSE(ScriptUtils::CompileAllExportedQuorScript());
    // Neither element is closed, so the text is not well-formed XML.
    Write(streaming, "allScripts.xml", "<ArrayOfExportedXmlScriptTest><ExportedXmlScriptTest>");
    EXPECT_FALSE(ScriptUtils::CompileAllExportedQuorScript());
    // The name is used again, so the asset is dropped before the third text is written.
    manager->DestroyAsset("allScripts.xml");
    Write(streaming, "allScripts.xml",
          "<Scripts><ExportedXmlScriptTest><id>bad</id><script>int b, c;</script></ExportedXmlScriptTest></Scripts>");
    EXPECT_FALSE(ScriptUtils::CompileAllExportedQuorScript());
    // The entry's script is the one that fails in the test above. No message with its id shows
    // that entries under another root are not compiled at all.
    EXPECT_EQ(LoggedWith("bad"), 0);
    EXPECT_EQ(ConsoleLinesWith("Finished compilation"), 0);
    EXPECT_GE(LoggedWith("Failed Compile all exported QRScripts"), 2);
}

}  // namespace
