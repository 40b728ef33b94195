// The user's login against the stand-in backend with the manual clock: a first start, a
// start with the record's identity and a reinstall; the gathering of every linked
// identity's save metadata; the comparison of a social account's save with the local one;
// interfaces that never finish connecting; no issued token in logs, events or crash reports.

#include "framework/user/QRUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/user/SocialInterfaceDevice.h"
#include "framework/user/SocialInterfaceFacebook.h"
#include "framework/user/SocialInterfaceGooglePlay.h"
#include "platform/engine/Time.h"
#include "tests/framework/user/QRUserFixture.h"

namespace {

using namespace Framework;
using namespace Framework::User;
using Framework::Online::IdentityBundle;

// An account whose connection attempt never ends by itself.
class StuckInterface : public SocialInterface {
public:
    using SocialInterface::SocialInterface;
    // Left empty so that no result is ever reported: IsConnecting stays true until the login's own
    // timeout clears it.
    void ConnectToServiceImpl() override {}
};

// Adds the two sides of a save comparison to the login fixture: a social account already linked to
// some identity, and a local progress. Both have to be set up before RunLogin, because the login
// reads the link and compares the progress while it runs.
class QRUserLoginTest : public UserTests::QRUserTest {
protected:
    // Links the social network account to the identity from a client of its own, as another
    // device would have done.
    void LinkFacebookTo(const IdentityBundle& identity) {
        sdk().Init(nullptr);
        sdk().LogInNow();
        SocialInterfaceFacebook facebook;
        facebook.ConnectToService();
        Frames(4);
        Run(facebook.FetchLinkedIdentity());
        // The fetch has to confirm whether a link exists before one is made. A failed ASSERT
        // leaves just this helper, not the test that called it.
        ASSERT_TRUE(facebook.linkPresenceVerified);
        Run(facebook.LinkIdentity(identity, false));
        ASSERT_TRUE(facebook.HasLinkedIdentity());
        Frames(4);
    }
    void SetLocalProgress(std::int64_t progress) {
        // The provider is static and outlives the test body; the base TearDown clears it. Progress
        // is captured by value for that reason.
        Save::CloudSaveService::metaDataProvider = [progress] { return Save::SaveMetadata{progress, 1}; };
    }
    std::vector<std::string> loginDone;
};

TEST_F(QRUserLoginTest, AFirstStartRegistersOnceLinksTheDeviceAndCountsTheIdentitiesPerNetwork) {
    // Kept in a variable because Remove needs the same handler that was added. The event is static
    // and the handler captures the fixture, so it has to be removed before the test ends.
    Handler<SocialInterface&> done = [this](SocialInterface& s) { loginDone.push_back(s.name); };
    QRUser::OnSocialLoginDone().Add(done);
    QRUser* user = RunLogin();
    QRUser::OnSocialLoginDone().Remove(done);

    EXPECT_EQ(RequestsTo("/api/auth/register"), 1);
    EXPECT_EQ(LoggedWith("Identity creation successful. Waiting for auth..."), 1);
    EXPECT_EQ(LoggedWith("Creating 1st time device interface"), 1);
    EXPECT_EQ(LoggedWith("Cannot override account identity"), 0);
    ASSERT_TRUE(identities->HasActiveIdentity());
    const IdentityBundle active = *identities->ActiveIdentity();
    ASSERT_NE(QRUser::Device, nullptr);
    ASSERT_TRUE(QRUser::Device->HasLinkedIdentity());
    EXPECT_EQ(*QRUser::Device->GetLinkedIdentity(), active);
    EXPECT_EQ(record->ProfileId(), active.ProfileId);
    // The record keeps the identity's account token, from which a later start can log in again,
    // and not the short API token of the connection.
    EXPECT_EQ(record->OnlineToken(), active.AccountToken);
    EXPECT_EQ(core->ProfileId, active.ProfileId);
    EXPECT_TRUE(user->IsInitialLoggingDone());
    EXPECT_FALSE(user->IsLogging());
    EXPECT_EQ(fullLoginEnds, 1);
    // The device reports first although it stands last in the list of interfaces, and google does
    // not report here.
    EXPECT_EQ(loginDone, (std::vector<std::string>{"device", "facebook"}));

    const auto event = LastEvent("SocialLoginDone");
    EXPECT_EQ(event.at("totalIdentityCount_device"), "1");
    // Facebook took part in the login but has no linked identity, so it adds nothing to the total.
    // Networks without an identity are still sent, with a zero.
    EXPECT_EQ(event.at("totalIdentityCount_facebook"), "0");
    EXPECT_EQ(event.at("totalIdentityCount_gamecenter"), "0");
    EXPECT_EQ(event.at("totalIdentityCount_google"), "0");
    EXPECT_EQ(event.at("totalIdentityCount"), "1");
    ASSERT_NE(user->fetchedIdentities.Find("device"), nullptr);
    EXPECT_EQ(user->fetchedIdentities.Find("device")->identity, active);
}

TEST_F(QRUserLoginTest, TheRecordsIdentityIsActivatedAtOnceAndAReinstallFindsTheDevicesIdentity) {
    RunLogin();
    // A copy, since RestartClient destroys the identity service that holds the original.
    const IdentityBundle first = *identities->ActiveIdentity();

    // A new start: the record holds the identity.
    RestartClient();
    RunLogin();
    // Log lines add up over the whole test, so a count of one also shows that the first start did
    // not take this path.
    EXPECT_EQ(LoggedWith("Active identity found. Verifying social network links."), 1);
    ASSERT_TRUE(identities->HasActiveIdentity());
    EXPECT_EQ(*identities->ActiveIdentity(), first);
    EXPECT_EQ(core->ProfileId, first.ProfileId);

    // A reinstall: an empty record, the same device.
    RestartClient();
    record->SetProfileId("");
    record->SetOnlineToken("");
    RunLogin();
    EXPECT_EQ(LoggedWith("Applying device identity: IdentityBundle - " + first.ProfileId), 1);
    EXPECT_EQ(LoggedWith("An associated identity was found!"), 1);
    ASSERT_TRUE(identities->HasActiveIdentity());
    EXPECT_EQ(*identities->ActiveIdentity(), first);
    EXPECT_EQ(record->ProfileId(), first.ProfileId);
    EXPECT_EQ(core->ProfileId, first.ProfileId);

    // Three starts, one registration: neither the restart nor the reinstall made a second player.
    EXPECT_EQ(RequestsTo("/api/auth/register"), 1);
    // The counter is not reset by RestartClient, which is why RunLogin waits for it to rise above
    // its earlier value.
    EXPECT_EQ(fullLoginEnds, 3);
}

TEST_F(QRUserLoginTest, InterfacesStuckConnectingAreConfirmedAfterSixtySecondsOfFrameTimeButNotWhilePaused) {
    QRUser* user = QRUser::Instantiate();
    // Added before Login, so that the login has to wait for it.
    user->SocialInterfaces.push_back(std::make_unique<StuckInterface>("stuck"));
    // The user owns the interface. The raw pointer stays valid if the vector grows, because just
    // the unique_ptr moves.
    SocialInterface* stuck = user->SocialInterfaces.back().get();

    Engine::Time::SetTimeScale(0);
    user->Login();
    // 1000 frames of 0.25 s are 250 s of unscaled time, far beyond the limit. A timeout measured
    // in unscaled time would fail here.
    Frames(1000);
    EXPECT_TRUE(user->IsLogging());
    EXPECT_TRUE(stuck->IsConnecting);

    // 0.25 s a frame: 57.5 s, then past 60 s.
    Engine::Time::SetTimeScale(1);
    Frames(230);
    EXPECT_TRUE(user->IsLogging());
    EXPECT_FALSE(user->IsInitialLoggingDone());
    EXPECT_EQ(LoggedWith("Social network initialization timeout"), 0);
    // 242 frames in all since the pause ended, 60.5 s, so the limit is passed within these twelve.
    Frames(12);
    EXPECT_FALSE(stuck->IsConnecting);
    EXPECT_TRUE(user->IsInitialLoggingDone());
    EXPECT_EQ(LoggedWith("Social network initialization timeout"), 1);
    // The timeout ends the waiting, not the login, which still runs to its end.
    RunUntil([&] { return fullLoginEnds == 1; });
}

// What makes the metadata of the social network's identity unreachable.
struct Unreachable {
    const char* name;
    bool refuseLogin;  // else: the identity has no save
};

class QRUserMetadataTest : public QRUserLoginTest, public ::testing::WithParamInterface<Unreachable> {};

TEST_P(QRUserMetadataTest, EveryLinkedIdentityIsLoggedInAsideAndReadWithItsOwnHeaders) {
    QRUser* user = QRUser::Instantiate();
    user->isLogging = true;  // no synchronisation on the connections below
    const IdentityBundle a = Register();
    const IdentityBundle b = Register();
    // Makes a the connection's own identity; b stays a second player that is reached through the
    // Facebook link alone.
    Run(identities->Activate(a, true));
    sdk().Init(nullptr);
    sdk().LogInNow();
    QRUser::Facebook->ConnectToService();
    Frames(4);
    // The same order as in LinkFacebookTo: each interface first looks for an existing link and
    // then makes its own.
    Run(QRUser::Device->FetchLinkedIdentity());
    Run(QRUser::Device->LinkIdentity(a, false));
    Run(QRUser::Facebook->FetchLinkedIdentity());
    Run(QRUser::Facebook->LinkIdentity(b, false));
    PushSaveAs(a, 40);
    if (GetParam().refuseLogin) {
        PushSaveAs(b, 90);
        backend.store().Put("auth/account/" + b.ProfileId, "another-token");
    }
    // Drops the requests made by the pushes above, so that the metadata reads counted below come
    // from UpdateAllMetaData.
    backend.ClearRequests();
    // Taken after the pushes, since pushing as a gives the connection a new API token.
    const std::string connectionToken = core->AuthToken;
    ASSERT_FALSE(connectionToken.empty());

    Run(user->UpdateAllMetaData(true));

    // Logging in as the other identities must not replace the connection's own token or profile,
    // or later requests would go out as the wrong player.
    EXPECT_EQ(core->AuthToken, connectionToken);
    EXPECT_EQ(core->ProfileId, a.ProfileId);
    std::vector<std::string> readAs;
    for (const auto& r : backend.Requests())
        if (r.path == "/prod-save-metadata") readAs.push_back(r.Header("X-VK-ProfileId"));
    // A refused login means that no read is sent for b at all, while a missing save is found out
    // by reading. The identity a is read once although both the device and the local entry refer
    // to it.
    EXPECT_EQ(readAs, GetParam().refuseLogin ? std::vector<std::string>{a.ProfileId}
                                             : (std::vector<std::string>{a.ProfileId, b.ProfileId}));

    const IdentityFetchResult* device = user->fetchedIdentities.Find("device");
    const IdentityFetchResult* facebook = user->fetchedIdentities.Find("facebook");
    const IdentityFetchResult* local = user->fetchedIdentities.Find("local");
    ASSERT_TRUE(device && facebook && local);
    EXPECT_EQ(local->identity, a);
    ASSERT_TRUE(device->metaData);
    EXPECT_EQ(device->metaData->Progress, 40);
    EXPECT_FLOAT_EQ(device->progress, 40.0f);
    // PushSaveAs stores each save with level 3.
    EXPECT_EQ(device->profileLevel, 3);
    ASSERT_TRUE(device->authInfo);
    EXPECT_EQ(device->authInfo->ProfileId, a.ProfileId);
    EXPECT_EQ(facebook->identity, b);
    // Both cases end alike: without metadata the entry keeps no login data either, even where b's
    // login succeeded. The log line below tells them apart.
    EXPECT_FALSE(facebook->metaData);
    EXPECT_FALSE(facebook->authInfo);
    EXPECT_EQ(facebook->progress, 0.0f);
    EXPECT_EQ(LoggedWith("IdentityService.GenerateApiToken Failure for IdentityBundle - " + b.ProfileId),
              GetParam().refuseLogin ? 1 : 0);
    const IdentityFetchResult* google = user->fetchedIdentities.Find("google");
    // An interface without a link still gets an entry, one that holds no identity.
    ASSERT_NE(google, nullptr);
    EXPECT_FALSE(google->identity);
}

INSTANTIATE_TEST_SUITE_P(Cases, QRUserMetadataTest,
                         ::testing::Values(Unreachable{"LoginRefused", true}, Unreachable{"NoSave", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SocialSave {
    const char* name;
    std::int64_t socialProgress;
    // True unless the social save is ahead of the local progress of 50: 90 keeps its link, 50 and
    // 10 are relinked. A tie goes to the local save.
    bool relinked;
};

class QRUserSocialSaveTest : public QRUserLoginTest, public ::testing::WithParamInterface<SocialSave> {};

TEST_P(QRUserSocialSaveTest, AMoreAdvancedSocialSaveKeepsItsLinkAndOthersAreRelinkedAndReported) {
    const IdentityBundle other = Register();
    PushSaveAs(other, GetParam().socialProgress);
    LinkFacebookTo(other);
    // The test does not connect QRUser::Facebook itself; with this flag on, the login does so
    // while the SDK is still logged in.
    record->SetFacebookAutoLogin(true);
    SetLocalProgress(50);

    QRUser* user = RunLogin();

    ASSERT_TRUE(identities->HasActiveIdentity());
    const IdentityBundle local = *identities->ActiveIdentity();
    // The record was empty, so the login registered a player of its own. If the two were equal,
    // the link check below would prove nothing.
    ASSERT_NE(local, other);
    ASSERT_TRUE(QRUser::Facebook->HasLinkedIdentity());
    EXPECT_EQ(*QRUser::Facebook->GetLinkedIdentity(), GetParam().relinked ? local : other);
    const IdentityFetchResult* facebook = user->fetchedIdentities.Find("facebook");
    ASSERT_NE(facebook, nullptr);
    // This is the progress of the identity found at the start, also where the account was relinked
    // afterwards: in the LessAdvanced case it stays 10, not 50.
    EXPECT_FLOAT_EQ(facebook->progress, static_cast<float>(GetParam().socialProgress));
    EXPECT_EQ(EventsNamed("Override Social Identities"), GetParam().relinked ? 1 : 0);
    if (GetParam().relinked) {
        const auto event = LastEvent("Override Social Identities");
        EXPECT_EQ(event.at("progressCurrent"), "50");
        EXPECT_EQ(event.at("overridenSocials"), "facebook");
        EXPECT_EQ(event.at("overridenProgress"), std::to_string(GetParam().socialProgress));
        const auto crashEvents = CrashlyticsHelper::RecordedEvents();
        ASSERT_FALSE(crashEvents.empty());
        EXPECT_EQ(crashEvents.back().Name, "Override Social Identities");
        EXPECT_EQ(crashEvents.back().Parameters.at("overridenSocials"), "facebook");
    }

    // None of the tokens the stand-in and the social network issued is written anywhere.
    std::vector<std::string> tokens;
    // Covers the account tokens and the API tokens of both players, as they stand in the store
    // after the login.
    for (const std::string& key : backend.store().Keys("auth/"))
        if (key.starts_with("auth/account/") || key.starts_with("auth/api/")) tokens.push_back(*backend.store().Get(key));
    if (const auto sdkToken = sdk().CurrentAccessToken()) tokens.push_back(sdkToken->tokenString);
    // Two account tokens, two API tokens and the SDK's token make five. With fewer, the search
    // below could pass by looking for too little.
    ASSERT_GE(tokens.size(), 5u);
    for (const std::string& token : tokens) {
        // An empty token would be found in any text and a very short one could match by chance, so
        // the length is checked before the search.
        ASSERT_GE(token.size(), 8u);
        EXPECT_EQ(LoggedWith(token), 0) << token;
        for (const auto& e : TrackingManager::Instance()->Events())
            for (const auto& [key, value] : e.Properties) EXPECT_EQ(value.find(token), std::string::npos) << e.Name;
        for (const auto& e : CrashlyticsHelper::RecordedEvents())
            for (const auto& [key, value] : e.Parameters) EXPECT_EQ(value.find(token), std::string::npos) << e.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QRUserSocialSaveTest,
                         ::testing::Values(SocialSave{"MoreAdvanced", 90, false}, SocialSave{"Equal", 50, true},
                                           SocialSave{"LessAdvanced", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QRUserNames, ARandomNameJoinsAWordOfEachListAndTheDefaultNameHasSevenDigits) {
    EXPECT_EQ(QRUser::firstName().size(), 35u);
    // The first words carry their own trailing space, because the two parts are joined with
    // nothing between them.
    EXPECT_EQ(QRUser::firstName()[25], "Dr. ");
    EXPECT_EQ(QRUser::secondName().size(), 28u);
    for (int i = 0; i < 50; ++i) {
        const std::string name = QRUser::GetRandomName();
        bool joined = false;
        // The lists give 35 times 28, or 980, pairs; a name passes if it equals one of them,
        // whichever words were drawn.
        for (const auto& first : QRUser::firstName())
            for (const auto& second : QRUser::secondName()) joined = joined || name == first + second;
        EXPECT_TRUE(joined) << name;
    }
    const std::string defaultName = QRUser::DefaultPlayerName();
    EXPECT_EQ(defaultName.size(), 7u);
    // Seven characters with a value of at least 1000000 rule out a leading zero. Text that does
    // not start with a number makes stol throw, which fails the test as well.
    EXPECT_GE(std::stol(defaultName), 1000000);
    // The default name is made once and then kept, so a player without a custom name does not
    // change names between calls.
    EXPECT_EQ(QRUser::DefaultPlayerName(), defaultName);
}

TEST_F(QRUserLoginTest, DeviceLoginAddsTheDeviceAtTheEndAndRemovingItClearsIt) {
    // The fixture turns device login on, so it is turned off before the user is made; the user
    // then starts without the device.
    record->SetEnableDeviceLogin(false);
    QRUser* user = QRUser::Instantiate();
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& s : user->SocialInterfaces) out.push_back(s->name);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"facebook", "google"}));
    EXPECT_EQ(QRUser::Device, nullptr);
    user->SetEnableDeviceLogin(true);
    // The repeated call must not add a second device, as the list below shows.
    user->SetEnableDeviceLogin(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"facebook", "google", "device"}));
    EXPECT_EQ(QRUser::Device, user->GetSocialInterface("device"));
    EXPECT_TRUE(user->EnableDeviceLogin());
    user->SetEnableDeviceLogin(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"facebook", "google"}));
    // The static pointer has to be cleared together with the interface, or it would point to an
    // object that the list no longer owns.
    EXPECT_EQ(QRUser::Device, nullptr);
    EXPECT_EQ(user->GetPlatformSocialInterfaceId(), "google");
    EXPECT_EQ(user->GetPlatformSocialInterface(), QRUser::GooglePlay);
    EXPECT_EQ(user->GetPlayerName(), QRUser::DefaultPlayerName());
    user->SetCustomName("Slim Fox");
    EXPECT_EQ(user->GetPlayerName(), "Slim Fox");
}

}  // namespace

namespace {

TEST_F(QRUserLoginTest, RegistrationsBackOffFromOneSecondDoubling) {
    // Three refusals; the fourth registration reaches the normal route and succeeds.
    backend.Script("POST", "/api/auth/register", {{500}, {500}, {500}});
    QRUser::Instantiate()->Login();
    // The frame (0.25 s each) in which each registration reached the stand-in.
    std::vector<int> arrivals;
    // Stepped by hand because the arrivals have to be looked at after each frame. The bound ends
    // the loop if the login never finishes.
    for (int i = 0; i < 20000 && fullLoginEnds == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        Frame();
        while (arrivals.size() < backend.CountOf("POST", "/api/auth/register")) arrivals.push_back(Engine::Time::frameCount());
    }
    ASSERT_EQ(fullLoginEnds, 1);
    ASSERT_EQ(arrivals.size(), 4u);
    // At 0.25 s a frame, waits of 1, 2 and 4 s are 4, 8 and 16 frames. They are lower bounds, as
    // the request and its answer take frames too.
    EXPECT_GE(arrivals[1] - arrivals[0], 4);
    EXPECT_GE(arrivals[2] - arrivals[1], 8);
    EXPECT_GE(arrivals[3] - arrivals[2], 16);
    EXPECT_TRUE(identities->HasActiveIdentity());
    EXPECT_EQ(record->ProfileId(), identities->ActiveIdentity()->ProfileId);
}

TEST_F(QRUserLoginTest, TheWaitForTheNewIdentitysLoginEndsAfterItsTimeOutAndTheLoginStillFinishes) {
    // A static value that the fixture's TearDown does not restore, so the test sets it back itself
    // once the login has ended.
    QRUser::RegistrationLoginTimeout = 5.0f;
    backend.Script("POST", "/api/auth/login", {{500}});
    QRUser::Instantiate()->Login();
    RunUntil([&] { return fullLoginEnds == 1; });
    QRUser::RegistrationLoginTimeout = 30.0f;
    // The one refused login is not made good later: the full login ends while the connection is
    // still logged out.
    EXPECT_FALSE(core->LoggedIn());
    EXPECT_EQ(LoggedWith("did not log in within 5 s"), 1);
    // The identity exists already, so a failed login must not lead to a second registration.
    EXPECT_EQ(RequestsTo("/api/auth/register"), 1);
    EXPECT_EQ(EventsNamed("SocialLoginDone"), 1);
    // Without a logged-in connection the device is not linked; the login skips that step and still
    // sends its closing event.
    EXPECT_EQ(LoggedWith("Creating 1st time device interface"), 0);
}

}  // namespace
