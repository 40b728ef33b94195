/*
 * Checks the byte forms of the match configuration and of a player's data, and how a frame takes
 * player data in. SetPlayerPayload only hands bytes to the frame; UpdatePlayerData later decodes
 * them, stores the result and signals OnPlayerDataSet to the systems. The tests therefore set
 * payloads, call UpdatePlayerData, and then compare what the watcher saw with what the frame
 * holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/state/Frame.h"
#include "tests/sim/state/FrameFixture.h"

namespace Match {
namespace {

using Testing::LogCapture;
using Testing::MakeFrame;
using Testing::PlayerPayload;

// Sets values away from zero, negative ones among them, so that a field that is skipped or read
// out of order shows up in the comparison.
TEST(RuntimeConfigBytes, AConfigurationRoundTrips) {
    RuntimeConfig config;
    config.Seed = -5;
    config.Map.Guid = "map-guid";
    config.SimulationConfig.Guid = "sim-guid";
    config.RecordingFlags = RecordingFlags::All;
    config.cheats.godMod = true;
    config.cheats.goldEscape = true;
    config.gameConfig = {4, 16, true, 99, -1, true};
    config.numberOfPlayers = 3;
    const std::vector<uint8_t> bytes = RuntimeConfig::ToByteArray(config);
    ASSERT_FALSE(bytes.empty());
    EXPECT_LE(bytes.size(), RuntimeConfig::MaxBytes);
    std::optional<RuntimeConfig> read = RuntimeConfig::FromByteArray(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, config);
}

TEST(RuntimeConfigBytes, AnEmptyMapLinkIsWrittenAsOneSetBit) {
    RuntimeConfig config;
    const std::vector<uint8_t> bytes = RuntimeConfig::ToByteArray(config);
    // Seed (32 bits), then the map text: the null bit is bit 32.
    EXPECT_EQ(bytes[4] & 1, 1);
    // Seed, two null texts, flags, nine bools, 8 + 8 + 1 + 32 + 32 + 1, players.
    EXPECT_EQ(bytes.size(), (32u + 1 + 1 + 32 + 9 + 82 + 32 + 7) / 8);
    std::optional<RuntimeConfig> read = RuntimeConfig::FromByteArray(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->Map.Guid.empty());
}

TEST(RuntimeConfigBytes, ACutOrImpossibleConfigurationIsRejected) {
    RuntimeConfig config;
    config.Map.Guid = "map";
    std::vector<uint8_t> bytes = RuntimeConfig::ToByteArray(config);
    LogCapture log;
    // Padding covers at most 7 bits, so dropping two bytes takes away at least 9 bits of real
    // data.
    EXPECT_FALSE(RuntimeConfig::FromByteArray(std::span<const uint8_t>(bytes.data(), bytes.size() - 2)).has_value());
    EXPECT_FALSE(RuntimeConfig::FromByteArray({}).has_value());
    // One more than the 22 input slots a frame has.
    config.numberOfPlayers = 23;
    EXPECT_FALSE(RuntimeConfig::FromByteArray(RuntimeConfig::ToByteArray(config)).has_value());
    EXPECT_EQ(log.Errors.size(), 3u);
}

TEST(RuntimeConfigBytes, TheDumpNamesSeedLinksAndFlags) {
    RuntimeConfig config;
    config.Seed = 42;
    config.RecordingFlags = RecordingFlags::Default;
    config.Map.Guid = "m";
    // The text is compared whole: it starts with a line break, and an empty link still gets its
    // line, with the space after the colon.
    EXPECT_EQ(config.Dump(), "\nSeed: 42\nMap.Guid: m\nSimulationConfig.Guid: \nRecordingFlags: Default\n");
}

TEST(RuntimePlayerBytes, ANicknameIsWrittenAsUtf8WithItsByteCount) {
    RuntimePlayer player{"Zoë", 5};
    const std::vector<uint8_t> bytes = RuntimePlayer::ToByteArray(player);
    // Not null (bit 0 clear), then the 16-bit count from bit 1: 4 bytes for 3 letters.
    EXPECT_EQ(bytes[0] & 1, 0);
    // The null bit shifts the count by one, so its low seven bits sit in the first byte and the
    // eighth is the lowest bit of the second. For a count of 4 the first byte is 8.
    EXPECT_EQ((bytes[0] >> 1) | ((bytes[1] & 1) << 7), 4);
    std::optional<RuntimePlayer> read = RuntimePlayer::FromByteArray(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, player);
    // A player's own dump is empty, which is why only a heading stands for the player in the frame
    // dump tested at the end.
    EXPECT_EQ(read->Dump(), "");

    RuntimePlayer nobody;
    std::optional<RuntimePlayer> none = RuntimePlayer::FromByteArray(RuntimePlayer::ToByteArray(nobody));
    ASSERT_TRUE(none.has_value());
    // A missing nickname comes back as missing, not as an empty text.
    EXPECT_FALSE(none->nickname.has_value());
}

// OnPlayerDataSet as a system sees it.
class PlayerWatcher : public Lockstep::SystemBase, public ISignalOnPlayerDataSet {
public:
    void Update(Lockstep::FrameBase&) override {}
    void OnPlayerDataSet(Frame& f, Lockstep::PlayerRef player) override {
        const RuntimePlayer* data = f.GetPlayerData(player);
        // The frame is asked for the data during the signal, so an entry with a name also shows
        // that the data was stored before the announcement. A question mark stands for a player
        // without a nickname, none for a player without data.
        Seen.push_back(std::to_string(player.Player()) + ":" + (data != nullptr ? data->nickname.value_or("?") : "none"));
    }
    std::vector<std::string> Seen;
};

class PlayerData : public ::testing::Test {
protected:
    // Declared before frame, whose initialiser uses it.
    std::shared_ptr<PlayerWatcher> watcher = std::make_shared<PlayerWatcher>();
    std::unique_ptr<Frame> frame = MakeFrame({watcher});
};

TEST_F(PlayerData, PlayersAreTakenInAndAnnouncedInIncreasingOrder) {
    // Player 2 is set before player 0 to show that the announcements follow the player number and
    // not the order of arrival.
    frame->SetPlayerPayload(2, PlayerPayload(RuntimePlayer{"Cy", 1}, 1002));
    frame->SetPlayerPayload(0, PlayerPayload(RuntimePlayer{"Al", 4}, 1000));
    frame->UpdatePlayerData();
    EXPECT_EQ(watcher->Seen, (std::vector<std::string>{"0:Al", "2:Cy"}));
    const RuntimePlayerData* entry = frame->PlayerDataMap().Find(2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ActorId, 1002);
    EXPECT_EQ(entry->Player->characterIndex, 1);
    EXPECT_EQ(frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(1)), nullptr);
}

TEST_F(PlayerData, ASecondPayloadReplacesTheFirstAndIsAnnouncedAgain) {
    frame->SetPlayerPayload(1, PlayerPayload(RuntimePlayer{"Old", 0}, 7));
    frame->UpdatePlayerData();
    // The same player again after an update: the entry is replaced, so the map still counts one
    // player, but the signal is sent a second time.
    frame->SetPlayerPayload(1, PlayerPayload(RuntimePlayer{"New", 2}, 7));
    frame->UpdatePlayerData();
    EXPECT_EQ(watcher->Seen, (std::vector<std::string>{"1:Old", "1:New"}));
    EXPECT_EQ(frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(1))->nickname, "New");
    EXPECT_EQ(frame->PlayerDataMap().Count(), 1u);
}

TEST_F(PlayerData, AFlaggedOrMalformedPayloadChangesNothing) {
    frame->SetPlayerPayload(0, PlayerPayload(RuntimePlayer{"Kept", 0}, 1));
    frame->UpdatePlayerData();
    // Drops the announcement of the valid payload, so anything seen from here on comes from the
    // three that must be ignored.
    watcher->Seen.clear();

    LogCapture log;
    frame->SetPlayerPayload(0, PlayerPayload(RuntimePlayer{"Ignored", 0}, 1), Frame::PlayerDataIgnoredFlag);
    std::vector<uint8_t> cut = PlayerPayload(RuntimePlayer{"Broken name", 0}, 1);
    // Keeps the first three and the last four bytes, seven in all, fewer than the eleven letters
    // of the name need.
    cut.erase(cut.begin() + 3, cut.end() - 4);
    frame->SetPlayerPayload(1, cut);
    frame->SetPlayerPayload(2, {1, 2});
    frame->UpdatePlayerData();
    EXPECT_TRUE(watcher->Seen.empty());
    EXPECT_EQ(frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(0))->nickname, "Kept");
    EXPECT_EQ(frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(1)), nullptr);
    // One error for each of the two malformed payloads; the flagged one is passed over without an
    // error.
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST_F(PlayerData, PlayersBeyondTheSessionAreNotTakenIn) {
    // Four players are numbered 0 to 3, so 4 is the first number outside.
    frame->SetPlayerPayload(4, PlayerPayload(RuntimePlayer{"Extra", 0}, 1));  // a 4-player session
    frame->UpdatePlayerData();
    EXPECT_TRUE(watcher->Seen.empty());
}

TEST(PlayerDataBeyondSixtyFour, EveryStoredPlayerOfALargeSessionIsAnnouncedOnce) {
    auto watcher = std::make_shared<PlayerWatcher>();
    // 70 players are more than the 22 input slots; player data is bounded by the session's player
    // count instead. The numbers 63 and 65 lie on either side of 64, and the higher one is set
    // first.
    std::unique_ptr<Frame> frame = MakeFrame({watcher}, {}, nullptr, 70);
    frame->SetPlayerPayload(65, PlayerPayload(RuntimePlayer{"Late", 0}, 2));
    frame->SetPlayerPayload(63, PlayerPayload(RuntimePlayer{"Edge", 0}, 1));
    frame->UpdatePlayerData();
    EXPECT_EQ(watcher->Seen, (std::vector<std::string>{"63:Edge", "65:Late"}));
}

TEST_F(PlayerData, TheDumpListsTheConfigurationAndThePlayers) {
    frame->SetPlayerPayload(1, PlayerPayload(RuntimePlayer{"Al", 0}, 1));
    frame->UpdatePlayerData();
    // The records' own dumps follow, from "Globals" on.
    const std::string head =
        "RuntimeConfig\n\nSeed: 0\nMap.Guid: \nSimulationConfig.Guid: \nRecordingFlags: None\n\n"
        "RuntimePlayer 1\n\nGlobals\n";
    // Only the start is compared, so changes to the records' dumps do not affect this test.
    EXPECT_EQ(frame->DumpFrame().substr(0, head.size()), head);
}

}  // namespace
}  // namespace Match
