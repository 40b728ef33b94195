// The cloud save against the stand-in's save functions (on 127.0.0.1, started and stopped
// by the fixture) with the manual clock: uploads only when the local save is ahead and at
// most once per interval unless forced, a failed read of the server's progress postpones
// the upload, and a fetch of a more advanced save of another identity that the player
// declines, accepts, or that arrives damaged.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/util/TypeDetector.h"
#include "framework/assets/download/CompressionHelper.h"
#include "framework/save/CloudSaveService.h"
#include "framework/save/SaveDataJson.h"
#include "framework/save/SaveManager.h"
#include "framework/user/CloudSaveFetchOnline.h"
#include "framework/user/CloudSaveUploadOnline.h"
#include "framework/user/SocialInterfaceDevice.h"
#include "framework/user/SocialInterfaceFacebook.h"
#include "platform/engine/Preferences.h"
#include "tests/framework/user/QRUserFixture.h"

namespace {

using namespace Framework;
using namespace Framework::User;
using Framework::Online::IdentityBundle;
using Framework::Save::CloudSaveService;
using Framework::Save::CloudSaveStatus;
using Framework::Save::SaveMetadata;
using Files = CloudSaveService::Files;

// Every test starts with a registered player who is logged in and an upload adapter whose file
// content is fixed. The adapters are static members of the service, so they have to be set and
// removed around each test.
class CloudSaveTest : public UserTests::QRUserTest {
protected:
    void SetUp() override {
        QRUserTest::SetUp();
        Reflection::TypeDetector::SetCurrent(
            std::make_shared<Reflection::TypeDetector>(std::make_shared<Reflection::AssemblyDetector>()));
        // The provider reads localProgress at each call, so a test moves the local save forward
        // simply by assigning the member.
        CloudSaveService::metaDataProvider = [this] { return SaveMetadata{localProgress, 2}; };
        upload = std::make_shared<CloudSaveUploadOnline>();
        // Takes the place of reading real save files: three bytes under one name, handed over
        // without waiting, which the upload test then looks for in the request body.
        upload->saveDataReader = [](Files& out) -> Engine::Routine {
            out["QRUser.dat"] = {7, 7, 7};
            co_return;
        };
        CloudSaveService::uploadAdapter = upload;
        player = Register();
        Run(identities->Activate(player, true));
        ASSERT_TRUE(core->LoggedIn());
    }
    // Clears the service's static pointers before the base fixture goes down, so that no adapter
    // of this test is still in use when the next one starts.
    void TearDown() override {
        CloudSaveService::uploadAdapter = nullptr;
        CloudSaveService::fetcherAdapter = nullptr;
        upload.reset();
        Reflection::TypeDetector::SetCurrent(nullptr);
        QRUserTest::TearDown();
    }
    // The MessagePack body of the last upload, as JSON.
    nlohmann::json LastWriteBody() const {
        nlohmann::json body;
        for (const auto& r : backend.Requests())
            if (r.path == "/prod-save-write") body = nlohmann::json::from_msgpack(r.body);
        return body;
    }
    int Writes() const { return static_cast<int>(backend.CountOf("POST", "/prod-save-write")); }
    // Waits until nothing is scheduled any more, which is the case after a write and also after a
    // decision not to write. Tests therefore check Writes() separately.
    void RunUpload() { RunUntil([&] { return !upload->UploadScheduled(); }); }

    std::int64_t localProgress = 0;
    std::shared_ptr<CloudSaveUploadOnline> upload;
    IdentityBundle player;
};

// One situation before an upload attempt and what must follow. The value -1 for the server is also
// what OnlineProgress reports when a read found no save.
struct UploadCase {
    const char* name;
    std::int64_t server;  // -1: no save on the server
    std::int64_t local;
    bool uploads;
    CloudSaveStatus after;
};

class CloudSaveUploadTest : public CloudSaveTest, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(CloudSaveUploadTest, AnUploadGoesOutOnlyWhenTheLocalSaveIsAhead) {
    const UploadCase c = GetParam();
    if (c.server >= 0) PushSaveAs(player, c.server);
    // Taken after the save was pushed, so that only writes made by the scheduled upload are
    // counted.
    const int before = Writes();
    localProgress = c.local;
    EXPECT_EQ(CloudSaveService::cloudSaveStatus(), CloudSaveStatus::NotSync);  // not read yet

    CloudSaveService::ScheduleUpload();
    RunUpload();

    EXPECT_EQ(Writes() - before, c.uploads ? 1 : 0);
    // After an upload the known server progress is the local one, with no new read: 10 against 11
    // ends at 11. Otherwise it is what was read: 10 against 5 stays 10.
    EXPECT_EQ(upload->OnlineProgress().Progress, c.uploads ? c.local : (c.server >= 0 ? c.server : -1));
    EXPECT_EQ(CloudSaveService::cloudSaveStatus(), c.after);
    // Set by an upload only. Finding an equal save on the server gives the status Sync but not
    // this mark.
    EXPECT_EQ(CloudSaveService::HasUploadedSaveForProfile(player.ProfileId), c.uploads);
    EXPECT_FALSE(upload->UploadInProgress());
    if (c.uploads) {
        const auto body = LastWriteBody();
        EXPECT_EQ(body["metadata"]["progress"], c.local);
        EXPECT_EQ(body["content"]["files"]["QRUser.dat"].get_binary(), (std::vector<std::uint8_t>{7, 7, 7}));
        // "0" is the default for a date that was never stored, so any other text shows that the
        // upload saved its time.
        EXPECT_NE(Engine::Preferences::GetString(CloudSaveUploadOnline::LastUploadDateKey, "0"), "0");
    }
}

// The pair 10 and 10 against 10 and 11 fixes the border: equal is not ahead. The first case shows
// that -1 is not simply compared as a number, for 0 is greater than -1 and still nothing is
// uploaded.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudSaveUploadTest,
    ::testing::Values(UploadCase{"NoServerSaveNothingLocal", -1, 0, false, CloudSaveStatus::NotSync},
                      UploadCase{"NoServerSave", -1, 5, true, CloudSaveStatus::Sync},
                      UploadCase{"Equal", 10, 10, false, CloudSaveStatus::Sync},
                      UploadCase{"ServerAhead", 10, 5, false, CloudSaveStatus::NeedsDownload},
                      UploadCase{"LocalAhead", 10, 11, true, CloudSaveStatus::Sync}),
    [](const auto& info) { return std::string(info.param.name); });

// The first upload goes out at once and starts the interval that the rest of the test works
// against.
TEST_F(CloudSaveTest, UploadsComeAtMostOncePerIntervalUnlessForced) {
    localProgress = 5;
    CloudSaveService::ScheduleUpload();
    RunUpload();
    ASSERT_EQ(Writes(), 1);

    // 180 s of game time are 720 frames: the next one waits.
    localProgress = 6;
    CloudSaveService::ScheduleUpload();
    // 720 frames for 180 s make 0.25 s a frame, so 400 frames are 100 s and still inside the
    // interval. Scheduling again while one upload waits must neither send it nor add another.
    Frames(400);
    CloudSaveService::ScheduleUpload();
    EXPECT_TRUE(upload->UploadScheduled());
    EXPECT_EQ(Writes(), 1);
    EXPECT_GT(upload->GetDelayBeforeNextUpload(), 0.0f);

    // Sends the waiting upload without the rest of the delay.
    upload->ForceUpload();
    RunUpload();
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(upload->OnlineProgress().Progress, 6);
    // These frames bring the total to more than 800 since the first upload, past its 720. A
    // waiting upload that had survived the forced one would show up here as a third write.
    Frames(400);
    EXPECT_EQ(Writes(), 2);

    // Within the interval after a forced one, a later write waits again.
    localProgress = 7;
    CloudSaveService::ScheduleUpload();
    // About 500 frames have passed since the forced upload, still short of 720, so the write for
    // progress 7 has to wait and may only come during the frames that follow.
    Frames(100);
    EXPECT_EQ(Writes(), 2);
    RunUntil([&] { return Writes() == 3; }, 2000);
}

TEST_F(CloudSaveTest, AFailedReadOfTheServersProgressUploadsNothingUntilAReadSucceeds) {
    PushSaveAs(player, 40);
    // Scripts one failing answer for the read of the server's progress; the later attempt gets the
    // real answer again.
    backend.Script("POST", "/prod-save-metadata", {{500}});
    localProgress = 5;
    const int before = Writes();
    CloudSaveService::ScheduleUpload();
    RunUpload();
    EXPECT_EQ(Writes(), before);
    // A failed read has to stay apart from "no save on the server". If it were taken for that, the
    // local 5 would be uploaded, as in the case NoServerSave, and would replace the server's 40.
    EXPECT_EQ(upload->OnlineProgress().Progress, CloudSaveUploadOnline::NotRead);
    EXPECT_EQ(CloudSaveService::cloudSaveStatus(), CloudSaveStatus::NotSync);

    // The next attempt reads the server's save and leaves it alone.
    CloudSaveService::ScheduleUpload();
    RunUntil([&] { return !upload->UploadScheduled(); }, 2000);
    EXPECT_EQ(Writes(), before);
    EXPECT_EQ(upload->OnlineProgress().Progress, 40);
    EXPECT_EQ(CloudSaveService::cloudSaveStatus(), CloudSaveStatus::NeedsDownload);
}

// A save is applied only if the player accepts it and its file decodes; each of the other two
// cases breaks one of these conditions.
struct FetchCase {
    const char* name;
    bool accept;
    bool damaged;
    bool applied;
};

class CloudSaveFetchTest : public CloudSaveTest, public ::testing::WithParamInterface<FetchCase> {
protected:
    // The user record's file as the cloud keeps it: the gzip of its JSON list.
    static std::vector<std::uint8_t> RecordFile(const std::string& customName) {
        auto saved = std::make_shared<QRUserData>();
        saved->SetCustomName(customName);
        // The record is wrapped in a list because that is the form of the stored file. The span
        // below only views the characters of the text, so the text has to live until the
        // compression returns.
        const std::string text = Json::array({Save::SaveDataJson::ToJson(Any(saved))}).dump();
        return Download::CompressionHelper::GZipCompress(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
};

TEST_P(CloudSaveFetchTest, AMoreAdvancedSaveOfAnotherIdentityIsAppliedOnlyWhenAcceptedAndWhole) {
    const FetchCase c = GetParam();
    // The custom name marks whose record survives: "Local" for this device, "FromCloud" for the
    // downloaded one.
    record->SetCustomName("Local");
    QRUser* user = QRUser::Instantiate();
    user->isLogging = true;  // no synchronisation on the connections below
    const IdentityBundle other = Register();
    // The damaged variant is four bytes that do not decode, sent under the same file name and with
    // the same progress, so it is offered to the player just like a whole save.
    PushSaveAs(other, 90, {{"QRUser.dat", c.damaged ? std::vector<std::uint8_t>{0x1f, 0x8b, 1, 2} : RecordFile("FromCloud")}});
    sdk().Init(nullptr);
    // The order counts: sign in, connect, fetch the linked identity, then link the other one. Only
    // after that do the device's player and the Facebook identity differ, which gives the fetch a
    // foreign save to offer.
    sdk().LogInNow();
    QRUser::Facebook->ConnectToService();
    Frames(4);
    Run(QRUser::Facebook->FetchLinkedIdentity());
    Run(QRUser::Facebook->LinkIdentity(other, false));
    // 50 against the server's 90 makes the other save the more advanced one.
    localProgress = 50;

    auto fetch = std::make_shared<CloudSaveFetchOnline>();
    std::int64_t shown = 0;
    // Answers the question at once in the player's place. The captures live in the lambda object
    // and not in the coroutine, so that object, held by the fetch adapter, has to outlive the
    // running routine. The metadata comes by value and is kept with the coroutine.
    fetch->userChoiceRoutine = [&shown, accept = c.accept](SaveMetadata metadata) -> Engine::Routine {
        shown = metadata.Progress;
        CloudSaveService::OnUserApplyChoice(accept);
        co_return;
    };
    CloudSaveService::fetcherAdapter = fetch;
    Run(CloudSaveService::StartFetch());
    // There are two ways to end: data is ready to be applied, or the fetch has finished without
    // any, as after a refusal.
    RunUntil([&] { return CloudSaveService::GetFetchedSaveData() != nullptr || fetch->IsFinnished(); });

    EXPECT_EQ(shown, 90);
    EXPECT_EQ(*identities->ActiveIdentity(), player);  // nothing switches before the apply
    bool applied = false;
    if (const auto* data = CloudSaveService::GetFetchedSaveData()) {
        // The service is told the outcome after the attempt, whether it worked or not. With no
        // fetched data the block is skipped and applied stays false.
        applied = CloudSaveService::ApplySaveData(**data);
        CloudSaveService::OnSavedApplied(applied);
    }
    EXPECT_EQ(applied, c.applied);
    EXPECT_EQ(*identities->ActiveIdentity(), c.applied ? other : player);
    const auto kept = Save::SaveManager::Instance().GetStorage(std::string("QRUser"))->GetData();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].TryGet<QRUserData>()->CustomName(), c.applied ? "FromCloud" : "Local");
    // After applying, the upload side already knows the server's 90 and needs no read of its own.
    // In the other cases its progress has never been read.
    EXPECT_EQ(upload->OnlineProgress().Progress, c.applied ? 90 : CloudSaveUploadOnline::NotRead);
    EXPECT_EQ(LoggedWith("User choose to keep his save"), c.accept ? 0 : 1);
    EXPECT_EQ(LoggedWith("A downloaded save file did not decode"), c.damaged && c.accept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudSaveFetchTest,
                         ::testing::Values(FetchCase{"Declined", false, false, false},
                                           FetchCase{"Accepted", true, false, true},
                                           FetchCase{"Damaged", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is a signed 64-bit number, so a set top bit shows up as a minus sign. Parsing has to
// remove that bit to get the same ticks back. "0" and unreadable text both give 0 ticks, which
// makes a broken entry look like one that was never stored.
TEST(CloudSaveDate, TheDateTextKeepsTheLocalBitAndTheUtcTicks) {
    const Base::DateTime utc = Base::DateTime::FromUnixMs(1772366400000);
    const std::string text = CloudSaveUploadOnline::DateText(utc);
    EXPECT_EQ(text.front(), '-');  // bit 63 set
    EXPECT_EQ(CloudSaveUploadOnline::ParseDateText(text).Ticks(), utc.Ticks());
    EXPECT_EQ(CloudSaveUploadOnline::ParseDateText("0").Ticks(), 0);
    EXPECT_EQ(CloudSaveUploadOnline::ParseDateText("not a number").Ticks(), 0);
}

}  // namespace
