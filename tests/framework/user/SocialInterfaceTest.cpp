// Social interfaces: the device account, its secret token, and linking an account to a
// backend identity through the stand-in's user secrets, journal and id mapper.

#include "framework/user/SocialInterface.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/CrashlyticsHelper.h"
#include "framework/user/SocialInterfaceDevice.h"
#include "framework/util/CacheHelper.h"
#include "platform/base/Exception.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SystemInfo.h"
#include "tests/framework/user/SocialLinkFixture.h"

namespace {

using namespace Framework;
using namespace Framework::User;
using Online::IdentityBundle;

// A provider that never connects, as the platforms without an implementation here.
class Unconnected : public SocialInterface {
public:
    // Only the name is given and nothing is overridden, so this shows the base class's own
    // behaviour.
    Unconnected() : SocialInterface("google") {}
};

// The device id fixes where everything is stored for the account: the secret under
// user-secrets/device/dev-42, and the journal and mapping under device-dev-42. The crash helper is
// switched on for each test so that it logs exceptions, and off again because its state is global.
class SocialInterfaceTest : public UserTests::SocialLinkTest {
protected:
    void SetUp() override {
        SocialLinkTest::SetUp();
        // The device member is constructed before this runs, so the interface has to read the id
        // when asked and not keep it from construction.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("dev-42");
        CrashlyticsHelper::SetInitialized(true);
        CrashlyticsHelper::ClearRecordedEvents();
    }
    void TearDown() override {
        CrashlyticsHelper::SetInitialized(false);
        SocialLinkTest::TearDown();
    }
    std::string SecretPath() const { return "/api/file-storage/raw/user-secrets/device/dev-42/varnok-account"; }
    // The same secret as SecretPath, named as the backend's store knows it: one is for counting
    // requests, the other for placing data directly.
    std::string SecretKey() const { return "user-secrets/device/dev-42/varnok-account"; }
    // Writes the secret in the form the client reads: a MessagePack map with these two keys. The
    // string is built from the byte range, so zero bytes in it survive.
    void StoreSecret(const IdentityBundle& bundle) {
        const nlohmann::json form = {{"ProfileId", bundle.ProfileId}, {"AccountToken", bundle.AccountToken}};
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(form);
        backend.store().Put(SecretKey(), std::string(bytes.begin(), bytes.end()));
    }

    SocialInterfaceDevice device;
    const IdentityBundle p1{"p1", "token-1"};
    const IdentityBundle p2{"p2", "token-2"};
};

// Fixed for good: every stored secret of a device account is reached through this token
// (the hash itself is checked in both builds by DeterminismStableHash).
TEST(UserToken, TheTokenIsTheFixedSignedHashOfTheUserIdAndEmptyWithoutAnId) {
    struct Case {
        std::string id, token;
    };
    SocialInterfaceDevice device;
    // The token is a signed number in decimal, so a minus sign can be part of it, as for
    // "device-1". The non-ASCII ids pin that their UTF-8 bytes are hashed, and the empty id gives
    // an empty token instead of the hash of nothing.
    for (const Case& c : {Case{"a", "372029373"}, Case{"device-1", "-1073658582"}, Case{"1234567890", "-1505891123"},
                          Case{"Zoé", "1502600168"}, Case{"f00dfeedc0ffee00f00dfeedc0ffee00", "881913470"},
                          Case{"\xF0\x9F\x98\x80", "1126268081"}, Case{"", ""}}) {
        Engine::SystemInfo::SetDeviceUniqueIdentifier(c.id);
        EXPECT_EQ(device.GetUserToken(), c.token) << c.id;
    }
    // This test has no fixture to clean up after it, so it resets the engine state itself, which
    // also leaves no device id behind.
    Engine::Runtime::Reset();
    EXPECT_EQ(Unconnected().GetUserToken(), "");
}

TEST_F(SocialInterfaceTest, TheDeviceIsAlwaysConnectedAndEndsEveryAttemptAtOnce) {
    EXPECT_EQ(device.name, "device");
    EXPECT_EQ(device.GetUserId(), "dev-42");
    EXPECT_EQ(device.GetUserName(), "dev-42");
    EXPECT_TRUE(device.IsInitialized());
    EXPECT_TRUE(device.IsConnected());
    EXPECT_EQ(device.LogginLogId(), "QRUser-device");
    device.ConnectToService();
    EXPECT_FALSE(device.IsConnecting);
    // Connect accepts a missing callback and still reports the end, so together with the direct
    // ConnectToService call there are two entries.
    device.Connect(nullptr);
    EXPECT_EQ(connectionEnds, (std::vector<std::string>{"device", "device"}));

    // The base provider only clears its flag and reports nothing.
    Unconnected google;
    google.ConnectToService();
    EXPECT_FALSE(google.IsConnecting);
    // Still the device's two entries: the base provider's attempt added none.
    EXPECT_EQ(connectionEnds.size(), 2u);
    try {
        device.ShowInterface();
        FAIL() << "no error";
    } catch (const Base::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "ShowInterface() not implemented yet for: device");
    }
}

TEST_F(SocialInterfaceTest, LinkingFollowsWhatTheBackendKnowsOfTheAccount) {
    // Each case gives what the backend holds or answers, the link being tried, and what must be
    // left behind: reads, secret writes, the mapping and the refusal in the log.
    struct Case {
        std::string name;
        std::vector<int> scriptedReads;  // answers put before the stored secret
        std::optional<IdentityBundle> stored;
        int reads;  // a missing secret (404) is asked twice, as any answer but 200
        IdentityBundle linking;
        bool override;
        bool verified;
        int writes;
        std::optional<std::string> mapped;  // the id mapper's profile afterwards
        std::string refusal;
    };
    // Writing is allowed for an unlinked account, or with override for a different identity.
    // Overriding with the identity already linked writes no secret but still sends the mapping. A
    // lone 500 is followed by a second read that finds 404, which counts as "no link"; two 500s
    // leave the account unverified, so linking is refused.
    const std::vector<Case> cases = {
        {"unlinked account", {}, std::nullopt, 2, p1, false, true, 1, "p1", ""},
        {"server failing both attempts", {500, 500}, std::nullopt, 2, p1, false, false, 0, std::nullopt,
         "Cannot associate account identity, you need to check there is one before."},
        {"one failure then the answer", {500}, std::nullopt, 2, p1, false, true, 1, "p1", ""},
        {"override with the linked identity", {}, p1, 1, p1, true, true, 0, "p1", ""},
        {"override with another identity", {}, p1, 1, p2, true, true, 1, "p2", ""},
        {"no override on a linked account", {}, p1, 1, p1, false, true, 0, std::nullopt,
         "Cannot override account identity. This account already has an associated identity."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.store().Clear();
        backend.ClearRequests();
        // The log is not cleared between cases, so a refusal is measured as one more line than
        // before.
        const int refusalsBefore = c.refusal.empty() ? 0 : LoggedWith(c.refusal);
        if (c.stored) StoreSecret(*c.stored);
        if (!c.scriptedReads.empty()) {
            std::vector<Backend::ScriptedAnswer> answers;
            for (int code : c.scriptedReads) answers.emplace_back(code);
            // Scripted answers are given out before the store is consulted, so {500} fails the
            // first read and lets the second see the real state.
            backend.Script("GET", SecretPath(), answers);
        }
        // A new interface for each case, because the verified flag and the linked identity live in
        // the object and would carry over.
        SocialInterfaceDevice account;
        Run(account.FetchLinkedIdentity());
        EXPECT_EQ(account.linkPresenceVerified, c.verified);
        EXPECT_FALSE(account.isFetchingLinkedIdentity);
        // Compares two optionals, so a case without a stored secret also requires the account to
        // have no linked identity.
        EXPECT_EQ(account.linkedIdentity, c.stored);
        EXPECT_EQ(RequestsTo(SecretPath()), c.reads);

        Run(account.LinkIdentity(c.linking, c.override));
        // The journal entry and the mapping are sent without waiting: wait for what is checked
        // below, the mapping kept and the journal's requests.
        RunFramesWhile([&] {
            return (c.mapped && backend.store().Get("idmapper/device-dev-42") != c.mapped) ||
                   RequestsTo("/api/journal/add") < c.writes;
        });
        // Extra frames let a request that should not have been sent arrive, so the exact counts
        // below can catch it.
        Frames(3);

        int puts = 0;
        for (const auto& r : backend.Requests())
            if (r.method == "PUT" && r.path == SecretPath()) {
                ++puts;
                EXPECT_EQ(r.Header("Content-Type"), "application/octet-stream");
                EXPECT_EQ(nlohmann::json::from_msgpack(r.body),
                          (nlohmann::json{{"ProfileId", c.linking.ProfileId}, {"AccountToken", c.linking.AccountToken}}));
            }
        EXPECT_EQ(puts, c.writes);
        EXPECT_EQ(RequestsTo("/api/journal/add"), c.writes);
        if (c.writes > 0) {
            // The store was cleared at the start of the case, so the single entry must come from
            // this link.
            const std::vector<std::string> entries = backend.store().Keys("journal/entry/");
            ASSERT_EQ(entries.size(), 1u);
            const nlohmann::json entry = nlohmann::json::parse(*backend.store().Get(entries[0]));
            EXPECT_EQ(entry.at("journalId"), "device-dev-42");
            EXPECT_EQ(entry.at("kind"), "AccountLink");
            const std::string payload = c.linking.ProfileId == "p1" ? "eyJwcm9maWxlSWQiOiAicDEifQ==" : "eyJwcm9maWxlSWQiOiAicDIifQ==";
            EXPECT_EQ(entry.at("payload"), payload);  // {"profileId": "p1"} in Base64
            EXPECT_EQ(account.linkedIdentity, c.linking);
            EXPECT_EQ(account.LinkedIdentityProfileId(), c.linking.ProfileId);
        }
        // Also checks the refused cases, where both sides have to be empty.
        EXPECT_EQ(backend.store().Get("idmapper/device-dev-42"), c.mapped);
        if (!c.refusal.empty()) {
            EXPECT_EQ(LoggedWith(c.refusal), refusalsBefore + 1);
        }
    }
}

TEST_F(SocialInterfaceTest, AFetchSendsNothingWhenNotConnectedOrWhenTheActiveIdentityIsTheLinkedOne) {
    Unconnected google;
    // A provider that is not connected must let the fetch end at once instead of waiting for a
    // connection.
    Run(google.FetchLinkedIdentity());
    EXPECT_FALSE(google.linkPresenceVerified);

    identities->SetActiveIdentity(p1);
    // Only the profile id is noted locally. As it equals the active identity's id, the fetch takes
    // over the active bundle and needs no read from the backend.
    device.SetLinkedIdentityProfileId("p1");
    Run(device.FetchLinkedIdentity());
    EXPECT_TRUE(device.linkPresenceVerified);
    // The whole bundle matches, token included, although just the id was set on the device: the
    // token can only come from the active identity.
    EXPECT_EQ(device.linkedIdentity, p1);
    EXPECT_EQ(LoggedWith("Local identity is matching this account's identity."), 1);
    EXPECT_EQ(RequestsTo("/api/file-storage"), 0);
    // Once verified, later fetches do nothing.
    device.linkPresenceVerified = true;
    Run(device.FetchLinkedIdentity());
    EXPECT_EQ(RequestsTo("/api/file-storage"), 0);
}

TEST_F(SocialInterfaceTest, ASecretThatDoesNotDecodeIsReportedAndLeavesTheAccountUnverified) {
    // 0xc1 is the one byte MessagePack never assigns, so decoding fails at the first byte whatever
    // shape the reader expects.
    backend.store().Put(SecretKey(), std::string("\xc1\xc1\xc1", 3));
    Run(device.FetchLinkedIdentity());
    EXPECT_FALSE(device.linkPresenceVerified);
    EXPECT_FALSE(device.HasLinkedIdentity());
    // The error line, and the crash report's own log of the exception.
    EXPECT_EQ(LoggedWith("Exception during IdentityBundle deserialize: "), 2);
    EXPECT_EQ(LoggedWith("QRUser-device: Exception during IdentityBundle deserialize: "), 1);
    // A stored nil verifies the account without a link.
    backend.store().Put(SecretKey(), std::string("\xc0", 1));
    // The failed decode left the account unverified, so this second fetch asks the backend again
    // instead of returning early.
    Run(device.FetchLinkedIdentity());
    EXPECT_TRUE(device.linkPresenceVerified);
    EXPECT_FALSE(device.HasLinkedIdentity());
    EXPECT_EQ(LoggedWith("Linked identity retrieved was null after deserialization."), 1);
}

TEST_F(SocialInterfaceTest, ApplyingActivatesTheLinkedIdentityOnlyOnceVerifiedAndLinked) {
    // Two different refusals are told apart: not yet fetched here, and fetched but without a link
    // below. Neither may touch the active identity.
    Run(device.ApplyLinkedIdentity());
    EXPECT_EQ(LoggedWith("No identity, please fetch linked identity before trying to apply it."), 1);
    device.linkPresenceVerified = true;
    Run(device.ApplyLinkedIdentity());
    EXPECT_EQ(LoggedWith("No identity, the current account has no linked identity"), 1);
    EXPECT_FALSE(identities->HasActiveIdentity());
    // Stores the link in the object without the backend; together with the verified flag set
    // above, that is all applying needs.
    device.SaveLinkedIdentity(p2);
    Run(device.ApplyLinkedIdentity());
    EXPECT_EQ(identities->ActiveIdentity(), p2);
}

TEST_F(SocialInterfaceTest, FriendsProfileIdsComeFromTheCacheOrFromTheBackendWhichFillsTheCache) {
    backend.store().Put("idmapper/device-f1", "pf1");
    backend.store().Put("idmapper/device-f3", "pf3");
    SocialInterface::ProfileIds ids;
    bool filledBeforeTheAnswer = false;
    const Engine::RoutineHandle running =
        Loom::Current()->StartCoroutine(device.GetProfileIdBySocialId({"f1", "f2", "f3"}, &ids));
    // Starting the coroutine runs it up to its first wait, by which time each requested id must
    // already have an empty entry. The size is checked first, because operator[] would itself
    // insert missing ids and hide the fault.
    filledBeforeTheAnswer = ids.size() == 3 && !ids["f1"] && !ids["f2"] && !ids["f3"];
    RunFramesWhile([&] { return running.IsRunning(); });
    EXPECT_TRUE(filledBeforeTheAnswer);
    // f2 has no mapping and stays in the result as an empty value, so a caller can tell "no
    // profile" from "not asked".
    EXPECT_EQ(ids, (SocialInterface::ProfileIds{{"f1", "pf1"}, {"f2", std::nullopt}, {"f3", "pf3"}}));
    // The backend knows friends by provider and id, so each id is sent with the "device-" prefix,
    // while the result is keyed by the plain id.
    EXPECT_EQ(LastMessagePackBody(), (nlohmann::json{{"social_ids", {"device-f1", "device-f2", "device-f3"}}}));
    ASSERT_EQ(RequestsTo("/api/idmapper"), 1);

    // All cached: nothing is sent.
    SocialInterface::ProfileIds again;
    // Both ids were answered above and are now cached. The order of the request plays no part in
    // the result.
    Run(device.GetProfileIdBySocialId({"f3", "f1"}, &again));
    EXPECT_EQ(again, (SocialInterface::ProfileIds{{"f1", "pf1"}, {"f3", "pf3"}}));
    EXPECT_EQ(RequestsTo("/api/idmapper"), 1);
    EXPECT_EQ(LoggedWith("GetProfileIdBySocialId: Found 2 entries in cache."), 1);
}

TEST_F(SocialInterfaceTest, FetchProfileIdsReportsEveryRequestedIdAndSkipsEmptyOnes) {
    backend.store().Put("idmapper/device-f1", "pf1");
    std::vector<std::string> reported;
    // Turns each report into text, such as "f1=pf1", or "f2=none" when there is no profile, so the
    // order of the reports is checked along with their content.
    auto record = [&](const std::string& id, const std::optional<std::string>& profile) {
        reported.push_back(id + "=" + profile.value_or("none"));
    };
    device.FetchProfileIds({"f1", "", "f2"}, record);
    // Waits for two reports although three ids were given: the empty one is logged and gets no
    // report. The callback refers to locals of this test, so it must have finished before they go
    // away.
    RunFramesWhile([&] { return reported.size() < 2; });
    EXPECT_EQ(reported, (std::vector<std::string>{"f1=pf1", "f2=none"}));
    EXPECT_EQ(LoggedWith("FetchProfileIds: one requested ID is null or empty, ignoring it"), 1);

    reported.clear();
    device.FetchProfileId("f1", record);
    RunFramesWhile([&] { return reported.empty(); });
    EXPECT_EQ(reported, (std::vector<std::string>{"f1=pf1"}));

    reported.clear();
    backend.Script("POST", "/api/idmapper/socialmap-get", {{500}});
    // f1 was resolved twice above, yet the scripted 500 takes effect, so this call goes to the
    // backend and not to a cached profile. A failed request still reports its id, as having no
    // profile, so that no caller waits forever.
    device.FetchProfileIds({"f1"}, record);
    RunFramesWhile([&] { return reported.empty(); });
    EXPECT_EQ(reported, (std::vector<std::string>{"f1=none"}));
    EXPECT_EQ(LoggedWith("GetIDMappingAnswer: request failed, code=500"), 1);
}

}  // namespace
