// Values kept in the engine's preferences as JSON text.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "framework/online/ServiceComponent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "tests/core/LogFixture.h"
#include "tests/core/TempFolder.h"

namespace {

using Framework::Online::ServiceComponentBase;
using Token = std::map<std::string, std::string>;

class PlayerPrefTest : public LogTests::LogTest {};  // the runtime reset restores the folder

TEST_F(PlayerPrefTest, AStoredValueComesBackAndAnAbsentOrUnreadableOneIsNone) {
    // A fresh folder makes sure that the first lookup finds no value left by an earlier run. The
    // path has to be set before preferences are touched.
    CoreTests::TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.Path());
    EXPECT_EQ(ServiceComponentBase::GetPlayerPref<Token>("auth-prod-active-token"), std::nullopt);

    // The empty token tests that an empty string is kept as a member and not left out.
    ServiceComponentBase::SetPlayerPref("auth-prod-active-token", Token{{"profile", "p1"}, {"token", ""}});
    // Saved at once, with members of no value written too.
    EXPECT_EQ(Engine::Preferences::GetString("auth-prod-active-token"), R"({"profile":"p1","token":""})");
    EXPECT_EQ(ServiceComponentBase::GetPlayerPref<Token>("auth-prod-active-token"),
              (Token{{"profile", "p1"}, {"token", ""}}));

    // Written as a raw string, past SetPlayerPref, to get text that does not parse. The reader
    // answers with no value instead of throwing.
    Engine::Preferences::SetString("broken", "{not json");
    EXPECT_EQ(ServiceComponentBase::GetPlayerPref<Token>("broken"), std::nullopt);
    ServiceComponentBase::ClearPlayerPref("auth-prod-active-token");
    // A cleared key reads the same as one that was never stored.
    EXPECT_EQ(ServiceComponentBase::GetPlayerPref<Token>("auth-prod-active-token"), std::nullopt);
}

}  // namespace
