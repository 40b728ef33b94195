// The user's online country and the privacy consent record against the stand-in backend:
// what a geo-IP answer stores, and the consent file from the pop-up's answer to the blob
// under the player's profile (waiting for a profile, keeping the record's date, kept when
// it cannot be read or sent).

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Base64.h"
#include "framework/app/IPManager.h"
#include "framework/online/BlobStorage.h"
#include "framework/user/QRUser.h"
#include "framework/user/QRUserData.h"
#include "framework/user/internal/RegisteredGRPDDataJson.h"
#include "platform/backend/GeoIpRoutes.h"
#include "platform/backend/StorageRoutes.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/base/FaultyFileSystem.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"
#include "tests/framework/user/QRUserFixture.h"

namespace {

using namespace Framework;
using namespace Framework::User;

// Has to be the fixture's own test player: the base SetUp deletes the API token of p1 and this
// fixture issues a new one. The expected blob names start with it too.
constexpr const char* kProfile = "p1";
constexpr const char* kPlayId = "play-9";
// Noon UTC is far from midnight, so at any offset from -12:00 to just under +12:00 the local day
// is still 1 March. DayOf converts to local time as well, so the tests also hold further east.
constexpr std::int64_t kFirstDayNoonMs = 1772366400000;  // 2026-03-01 12:00 UTC

// Notes the unscaled time of every read of the file it watches.
class TimedFaultyFileSystem : public Base::FaultyFileSystem {
public:
    // The path is compared as plain text, so it must be spelled exactly as GetPathForDocumentFiles
    // returns it.
    explicit TimedFaultyFileSystem(std::string watched) : _watched(std::move(watched)) {}
    std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path, Base::FileError* error = nullptr) override {
        // Noted before the base class answers, so a read that fails is recorded too.
        if (path == _watched) reads.push_back(Engine::Time::unscaledTime());
        return FaultyFileSystem::ReadAllBytes(path, error);
    }
    // Seconds in call order; the difference between two neighbours is the wait between two tries.
    std::vector<float> reads;

private:
    std::string _watched;
};

class QRUserPrivacyTest : public UserTests::QRUserTest {
protected:
    void AddFirstRoutes() override {
        QRUserTest::AddFirstRoutes();
        Backend::AddStorageRoutes(backend);
    }
    // The base SetUp has to come first: it makes the record that is changed here, and it deletes
    // the stored API token of p1, so the token must be issued afterwards.
    void SetUp() override {
        QRUserTest::SetUp();
        // The consent record is uploaded as the test player, logged in on the client alone.
        backend.IssueToken(kProfile, "token1");
        // AddServices does not add this component, so RestartClient would not bring it back; a
        // test here that restarts the client has to add it again.
        online->AddComponent<Online::BlobStorage>();
        record->SetPlayId(kPlayId);
        // The record's storage outlives a test run in the same process.
        record->SetgeolocalizedCountryCode("");
        // With consent unresolved, CheckGDPRStatus shows the pop-up.
        record->SetisGDPRResolved(false);
        record->SetAllowPrivacyDataSharing(false);
        IPManager::ConfiguredIPv4 = "10.0.0.7";
        // The retry test relies on this value for its log text and its count of reads.
        QRUser::ConsentFileTries = 3;
    }
    // The file system, clock source, configured address and try count are shared by the whole
    // process, so they are put back here or the next test would inherit them.
    void TearDown() override {
        Base::FileSystem::SetCurrent(nullptr);
        Base::Clock::ResetSource();
        IPManager::ConfiguredIPv4.clear();
        QRUser::ConsentFileTries = savedTries;
        QRUserTest::TearDown();
    }
    // The user, its country lookup already answered.
    QRUser* MakeUser() {
        // Needs a geo-IP host: without one onlineCountryRoutine stays empty and the wait below
        // cannot succeed. The two frames after it let the main-thread queue deliver the code.
        QRUser* user = QRUser::Instantiate();
        RunUntil([user] { return user->onlineCountryRoutine && !user->onlineCountryRoutine->IsRunning(); });
        Frames(2);
        return user;
    }
    // The expected day is the local one, so at +13:00 the first noon gives 2026-03-02. The
    // invariant culture keeps the machine's language settings out of the text.
    static std::string DayOf(std::int64_t unixMs) {
        return Base::DateTime::FromUnixMs(unixMs).ToLocalTime().ToString("yyyy-MM-dd", Base::Culture::Invariant());
    }
    // On a machine set to UTC the first noon gives p1/consent/play-9/2026-03-01.
    std::string BlobName(const std::string& day) const { return std::string(kProfile) + "/consent/" + kPlayId + "/" + day; }
    std::optional<std::string> StoredBlob(const std::string& name) { return backend.store().Get(Backend::BlobKey("file-storage", name)); }
    // Counts requests and not stored blobs, so an upload that was refused counts as well.
    std::size_t ConsentPuts() const {
        std::size_t n = 0;
        for (const auto& r : backend.Requests()) n += r.method == "PUT" && r.path.find("/consent/") != std::string::npos;
        return n;
    }
    bool ConsentFileExists(QRUser* user) { return Base::FileSystem::Current()->Exists(user->GetPathForDocumentFiles()); }

    // Initialised when the fixture is constructed, before SetUp writes 3 over the static value.
    int savedTries = QRUser::ConsentFileTries;
};

TEST_F(QRUserPrivacyTest, OnlyANonEmptyCountryCodeIsStoredAndThroughTheMainThreadQueue) {
    struct Case {
        const char* answer;
        const char* stored;
    };
    // The unusable answers are a missing field, null, an empty string, a number, text that is not
    // JSON and an array in place of the object. The good one comes last.
    const Case cases[] = {
        {R"({"ip":"1.2.3.4"})", ""},        {R"({"country_code":null})", ""}, {R"({"country_code":""})", ""},
        {R"({"country_code":250})", ""},    {"not json", ""},                 {R"(["FR"])", ""},
        {R"({"country_code":"FR"})", "FR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The record outlives the user of each round, so the code is emptied before the next one.
        record->SetgeolocalizedCountryCode("");
        // Read while no code is stored, so this is what GetCountryCode returns without a lookup.
        // If it were already "fr", the last case could pass with nothing stored.
        const std::string fallback = record->GetCountryCode();
        ASSERT_NE(fallback, "fr");
        Backend::SetGeoIpAnswer(backend.store(), c.answer);
        backend.ClearRequests();

        QRUser* user = QRUser::Instantiate();
        RunUntil([user] { return user->onlineCountryRoutine && !user->onlineCountryRoutine->IsRunning(); });
        // The routine has ended; the code arrives with the main-thread queue's next update.
        EXPECT_EQ(record->geolocalizedCountryCode(), "");
        Frames(2);
        EXPECT_EQ(record->geolocalizedCountryCode(), c.stored);
        // The stored code keeps the answer's upper case while GetCountryCode returns it in lower
        // case: FR is read back as fr.
        EXPECT_EQ(record->GetCountryCode(), *c.stored != '\0' ? "fr" : fallback);

        // One lookup per user.
        user->RefreshOnlineCountry();
        // Time for a second request to show up; the count below started from zero at
        // ClearRequests.
        Frames(4);
        EXPECT_EQ(backend.CountOf("GET", Backend::kGeoIpPath), 1u);
        // The next Instantiate then makes a new user, which does a lookup of its own.
        QRUser::Release();
    }
}

TEST_F(QRUserPrivacyTest, AnUnreachableGeoIpHostIsLoggedAndStoresNothing) {
    int closedPort = 0;
    {
        // Started just to obtain a port number; leaving the block destroys the server, so nothing
        // listens there when the lookup runs.
        Backend::BackendServer gone;
        ASSERT_TRUE(gone.Start());
        closedPort = gone.httpsPort();
    }
    // Set before MakeUser, because the lookup starts with the user. The base TearDown restores the
    // host.
    QRUser::GeoIpHost = "127.0.0.1:" + std::to_string(closedPort);
    const std::size_t logsBefore = logger->Messages().size();
    MakeUser();
    EXPECT_EQ(record->geolocalizedCountryCode(), "");
    EXPECT_GT(logger->Messages().size(), logsBefore);
    // Leaving out the first letter lets the search match both Connect and connect.
    EXPECT_GE(LoggedWith("onnect"), 1);
}

TEST_F(QRUserPrivacyTest, WithoutAGeoIpHostTheCountryIsNotLookedUp) {
    QRUser::GeoIpHost.clear();
    // MakeUser cannot be used here, since it waits for a routine that is not started without a
    // host.
    QRUser* user = QRUser::Instantiate();
    Frames(2);
    EXPECT_FALSE(user->onlineCountryRoutine);
    EXPECT_EQ(backend.CountOf("GET", Backend::kGeoIpPath), 0u);
    EXPECT_EQ(record->geolocalizedCountryCode(), "");
}

struct AnswerCase {
    bool accepted;
};

class QRUserConsentAnswerTest : public QRUserPrivacyTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(QRUserConsentAnswerTest, TheAnswerIsWrittenUploadedAsJsonUnderThePlayersProfileAndTheFileDeleted) {
    const bool accepted = GetParam().accepted;
    Base::Clock::SetSource([] { return kFirstDayNoonMs; });
    record->SetAllowPrivacyDataSharing(true);
    // Logged in before the answer is given, so the upload has a profile at once; the test of a
    // record made before a profile covers the other order.
    core->Login(kProfile, "token1");
    QRUser* user = MakeUser();

    int shown = 0;
    int afterAnswers = 0;
    // The first callback runs inside this call, as no frame passes before shown is checked. The
    // second is held until the pop-up's answer arrives.
    user->CheckGDPRStatus([&] { ++shown; }, [&] { ++afterAnswers; });
    EXPECT_EQ(shown, 1);

    user->SavePrivacyDataPopUpResult(accepted);
    const std::string name = BlobName(DayOf(kFirstDayNoonMs));
    RunUntil([&] { return StoredBlob(name).has_value() && !ConsentFileExists(user); });
    EXPECT_EQ(afterAnswers, 1);
    // A refusal is recorded and uploaded but leaves consent unresolved, which is why the later
    // check asks again.
    EXPECT_EQ(record->isGDPRResolved(), accepted);
    EXPECT_FALSE(user->GDPRRegisteredData.has_value());
    EXPECT_EQ(LoggedWith("Send Consent to : " + name), 1);
    EXPECT_EQ(LoggedWith("GDPRDataUploaded status.successful = True"), 1);

    // The blob is the record's JSON: members in their order, all written.
    const std::string text = *StoredBlob(name);
    // The ordered type keeps members as they stand in the text; the plain json type sorts its keys
    // and would hide a changed order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& [key, value] : json.items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"screenShotConfirmation", "dateConfirmation", "ipConfirmation", "playerChoice"}));
    EXPECT_EQ(json["playerChoice"], accepted);
    EXPECT_EQ(json["ipConfirmation"], "10.0.0.7");
    // Compared with a capture taken now, so the engine's capture must give the same bytes on each
    // call.
    EXPECT_EQ(Base64::Decode(json["screenShotConfirmation"].get<std::string>()), Engine::ScreenCapture::CaptureScreenshotAsPNG());
    // A view of the string's own bytes without a copy; text has to outlive it.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::optional<RegisteredGRPDData> read = User::Internal::ReadRegisteredGRPDData(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->dateConfirmation.ToUnixMs(), kFirstDayNoonMs);
    for (const auto& r : backend.Requests())
        if (r.method == "PUT" && r.path.find("/consent/") != std::string::npos) {
            EXPECT_EQ(r.Header("Content-Type"), "application/json");
        }

    // A later check finds no file; it shows the pop-up again only while consent is missing.
    const std::size_t puts = ConsentPuts();
    user->CheckGDPRStatus([&] { ++shown; }, nullptr);
    Frames(8);
    EXPECT_EQ(shown, accepted ? 1 : 2);
    EXPECT_EQ(ConsentPuts(), puts);
    // The callback held for the first answer must not run a second time.
    EXPECT_EQ(afterAnswers, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, QRUserConsentAnswerTest, testing::Values(AnswerCase{true}, AnswerCase{false}),
                         [](const auto& info) { return info.param.accepted ? "Accepted" : "Refused"; });

TEST_F(QRUserPrivacyTest, ARecordMadeBeforeAProfileWaitsAndKeepsItsDateWhenSentLater) {
    std::int64_t nowMs = kFirstDayNoonMs;
    // Captured by reference, so adding to nowMs later moves the clock.
    Base::Clock::SetSource([&nowMs] { return nowMs; });
    QRUser* user = MakeUser();
    user->SavePrivacyDataPopUpResult(true);
    Frames(40);  // ten seconds without a profile
    EXPECT_TRUE(ConsentFileExists(user));
    EXPECT_EQ(ConsentPuts(), 0u);
    EXPECT_TRUE(user->GDPRRegisteredData.has_value());

    nowMs += 24 * 3600 * 1000;  // the next day
    core->Login(kProfile, "token1");
    // The clock now stands one day later, but the name must carry the day of the answer, not that
    // of the upload.
    const std::string name = BlobName(DayOf(kFirstDayNoonMs));
    // No further check is made after the login: the waiting upload goes on by itself once a
    // profile exists.
    RunUntil([&] { return !ConsentFileExists(user); });
    EXPECT_TRUE(StoredBlob(name).has_value()) << name;
    EXPECT_EQ(ConsentPuts(), 1u);
}

TEST_F(QRUserPrivacyTest, AnUnreadableConsentFileIsTriedWithinTheBoundAndKept) {
    core->Login(kProfile, "token1");
    QRUser* user = MakeUser();
    const std::string path = user->GetPathForDocumentFiles();
    RegisteredGRPDData kept;
    kept.dateConfirmation = Base::DateTime::FromUnixMs(kFirstDayNoonMs).ToLocalTime();
    kept.ipConfirmation = "10.0.0.8";
    kept.playerChoice = true;
    const std::string text = User::Internal::WriteRegisteredGRPDData(kept);
    // Written straight to disk, like a file left by an earlier run, so the user holds no record in
    // memory. It must be written before the faulty disk is installed.
    ASSERT_TRUE(Base::FileSystem::Current()->WriteAllBytes(path, std::vector<std::uint8_t>(text.begin(), text.end())));

    auto disk = std::make_shared<TimedFaultyFileSystem>(path);
    disk->MakeUnreadable(path);
    Base::FileSystem::SetCurrent(disk);
    user->CheckGDPRStatus([] {}, nullptr);
    RunUntil([&] { return LoggedWith("Cannot read the consent file after 3 tries") == 1; });
    // Ten more seconds of frames, so that a fourth try would show in the counts below.
    Frames(40);
    EXPECT_EQ(disk->Given().size(), 3u);
    // Tried three times, the wait doubling from the first pause.
    ASSERT_EQ(disk->reads.size(), 3u);
    // With a first pause of p the reads lie at least p and then 2p apart. These are lower bounds
    // because a wait ends on a frame, not at the exact moment.
    EXPECT_GE(disk->reads[1] - disk->reads[0], QRUser::ConsentFileRetrySeconds);
    EXPECT_GE(disk->reads[2] - disk->reads[1], 2 * QRUser::ConsentFileRetrySeconds);
    EXPECT_TRUE(ConsentFileExists(user));
    EXPECT_EQ(ConsentPuts(), 0u);

    // Readable again: the next check sends it.
    disk->Clear();
    // A new check starts with fresh tries; the earlier failure does not block it.
    user->CheckGDPRStatus([] {}, nullptr);
    RunUntil([&] { return !ConsentFileExists(user); });
    // The file's text is sent unchanged, under the day stored in the record; this test sets no
    // clock source.
    EXPECT_EQ(StoredBlob(BlobName(DayOf(kFirstDayNoonMs))), text);
}

TEST_F(QRUserPrivacyTest, ARefusedUploadLeavesTheFileForTheNextAttempt) {
    Base::Clock::SetSource([] { return kFirstDayNoonMs; });
    core->Login(kProfile, "token1");
    QRUser* user = MakeUser();
    const std::string name = BlobName(DayOf(kFirstDayNoonMs));
    // One scripted answer: the first PUT gets the 500 and the next one reaches the normal route.
    backend.Script("PUT", "/api/file-storage/raw/" + name, {{500}});

    user->SavePrivacyDataPopUpResult(true);
    RunUntil([&] { return LoggedWith("GDPRDataUploaded status.successful = False") == 1; });
    Frames(8);
    EXPECT_TRUE(ConsentFileExists(user));
    EXPECT_FALSE(StoredBlob(name).has_value());

    // The file is still there, so this check sends it and the blob is stored this time.
    user->CheckGDPRStatus([] {}, nullptr);
    RunUntil([&] { return !ConsentFileExists(user); });
    EXPECT_TRUE(StoredBlob(name).has_value());
}

}  // namespace
