/*
 * Writes context properties through the logger into a temporary file and reads the records back.
 * Ordinary messages must leave no trace there, and the enabled switch must not hold properties
 * back.
 */
#include "core/PropertyChangeLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LogFixture.h"
#include "TempFolder.h"
#include "core/Log.h"

namespace {

using Framework::Log;
using Framework::LogSeverity;
using Framework::PropertyChangeLogger;

class PropertyChangeLoggerTest : public LogTests::LogTest {
protected:
    CoreTests::TempFolder folder;
    // Built from the folder, so it has to be declared after it: members are initialised in
    // declaration order.
    std::string path = folder.In("Properties.txt");
};

// The records after the header line.
std::string Records(PropertyChangeLogger& logger) {
    const std::string text = logger.GetCurrentLogFileContent();
    return text.substr(text.find('\n') + 1);
}

TEST_F(PropertyChangeLoggerTest, WritesOneRecordPerPropertySetAndIgnoresMessages) {
    auto logger = std::make_shared<PropertyChangeLogger>(path);
    Log::Initialize(nullptr, {logger});
    Log::AddContextProp("k", 5);
    Log::Error("boom");
    Log::Exception(std::runtime_error("bad"));
    // The history length of 5 adds a second record, "scene-history", after the plain one. The
    // error and the exception logged before it add none.
    Log::AddContextProp("scene", std::string("Menu"), 5);
    EXPECT_EQ(Records(*logger), "FRAME[1]: k = 5\nFRAME[1]: scene = Menu\nFRAME[1]: scene-history = Menu < \n");
}

TEST_F(PropertyChangeLoggerTest, EveryLevelIsAllowedWhateverLogEnabledSays) {
    PropertyChangeLogger logger(path);
    // Switched off on purpose: all five levels and the property record below must still get
    // through.
    logger.SetLogEnabled(false);
    for (LogSeverity level : {LogSeverity::Error, LogSeverity::Assert, LogSeverity::Warning, LogSeverity::Log,
                              LogSeverity::Exception}) {
        EXPECT_TRUE(logger.IsLogTypeAllowed(level));
    }
    logger.AddContextProperty("lastClick", Base::FormatArg("Play"));
    EXPECT_EQ(Records(logger), "FRAME[1]: lastClick = Play\n");
    EXPECT_EQ(logger.fileSizeLimit(), 1000000);
}

}  // namespace
