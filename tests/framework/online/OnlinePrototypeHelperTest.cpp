/*
 * Runs the prototype storage helper against a local backend and compares three views of each
 * operation: the result object, the entry in the backend's store and the log. The fixture gives
 * both sides the same token and sets the application identifier, which the helper puts before each
 * name, so "notes" is stored as "com.test.game.notes". Most tests drive the returned operation
 * with Run. The last one instead hands the helper an updater and runs frames until the effect
 * shows. The helper's settings are statics, so they are set before and cleared after a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/SystemCore.h"
#include "framework/online/OnlinePrototypeHelper.h"
#include "platform/backend/PrototypeStoreRoutes.h"
#include "platform/engine/Application.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework;
using namespace Framework::Online;
using Helper = OnlinePrototypeHelper;

// A small record for the template overloads, which convert it through the two JSON functions
// below.
struct Loadout {
    std::string weapon;
    int ammo = 0;
};
void to_json(Json& j, const Loadout& l) { j = Json{{"weapon", l.weapon}, {"ammo", l.ammo}}; }
// A missing member falls back to an empty weapon or zero ammo instead of throwing.
void from_json(const Json& j, Loadout& l) {
    l.weapon = j.value("weapon", std::string());
    l.ammo = j.value("ammo", 0);
}

constexpr const char* TokenText = "0123456789abcdefghijklmnopqrstuv";

class OnlinePrototypeHelperTest : public OnlineTests::StandInServiceTest {
protected:
    // The routes check requests against the same text that SetUp gives the helper, so a test gets
    // a 401 only after changing AccessToken.
    void AddFirstRoutes() override { Backend::AddPrototypeStoreRoutes(backend, TokenText); }
    void SetUp() override {
        StandInServiceTest::SetUp();
        // This identifier becomes the name prefix that the store lookups below spell out in full.
        Engine::Application::SetIdentifier("com.test.game");
        Helper::FunctionUrl = backend.HttpsUrl("/dev-prototype-storage");
        Helper::AccessToken = TokenText;
        Helper::verbose = true;
    }
    void TearDown() override {
        Helper::AccessToken.clear();
        Helper::verbose = false;
        // The last test stores a handle to this fixture's updater here. It is dropped before the
        // base class tears down, so the static does not keep pointing at an updater of a finished
        // test.
        SystemCore::Updater = {};
        StandInServiceTest::TearDown();
    }
    // Takes the full name with the game's prefix and reads the store directly, so it checks an
    // upload without relying on Download. An absent entry gives an empty optional.
    std::optional<std::string> Stored(const std::string& fullName) {
        return backend.store().Get(Backend::PrototypeKey(fullName));
    }
};

TEST_F(OnlinePrototypeHelperTest, TextWithQuotesBackslashesAndLineBreaksComesBackTheSame) {
    // In memory this holds a backslash followed by the letter n, then a lone backslash, and later
    // a real line break, a tab and the control byte 1. Mixing up the first pair with the real line
    // break would show in the comparison. The space after \x01 ends the hex escape.
    const std::string text = "say \"hi\"\\n\\ back\nslash\ttab \x01 end";
    OperationResult<std::string> put;
    Run(Helper::Upload("notes", text, &put));
    ASSERT_TRUE(put.Successful());
    EXPECT_EQ(put.Data, std::optional<std::string>("stored"));
    EXPECT_EQ(Stored("com.test.game.notes"), std::optional<std::string>(text));

    // The request as it went out: the command with its spacing, the token, the label.
    const std::vector<Backend::RecordedRequest> requests = backend.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("authorization"), TokenText);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body,
              "{\"cmd\": \"put\", \"fname\": \"com.test.game.notes\", \"data\": "
              "\"say \\\"hi\\\"\\\\n\\\\ back\\nslash\\ttab \\u0001 end\"}");

    OperationResult<std::string> got;
    Run(Helper::Download("notes", &got));
    ASSERT_TRUE(got.Successful());
    EXPECT_EQ(got.Data, std::optional<std::string>(text));
    EXPECT_EQ(LoggedWith("Uploaded: com.test.game.notes"), 1);
    EXPECT_EQ(LoggedWith("Downloaded: com.test.game.notes *** say"), 1);
}

TEST_F(OnlinePrototypeHelperTest, BytesSurviveBase64AndARecordIsStoredAsItsJsonText) {
    std::vector<std::uint8_t> bytes;
    // Each byte value occurs once, from 255 down to 0. As 256 is 85 * 3 + 1, the Base64 text also
    // needs padding: 86 groups, 344 characters.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
    Run(Helper::Upload("blob", bytes));
    const std::optional<std::string> stored = Stored("com.test.game.blob");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size() % 4, 0u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The eight characters encode the first six bytes, 0xFF to 0xFA.
    EXPECT_EQ(stored->rfind("//79/Pv6", 0), 0u) << *stored;  // 0xFF 0xFE 0xFD ...
    OperationResult<Helper::Bytes> back;
    Run(Helper::Download("blob", &back));
    ASSERT_TRUE(back.Successful());
    EXPECT_EQ(back.Data, std::optional<Helper::Bytes>(bytes));

    // The stored text is compared exactly, so the order in which to_json lists the members
    // matters: weapon, then ammo.
    Run(Helper::Upload("loadout", Loadout{"shiv", 3}));
    EXPECT_EQ(Stored("com.test.game.loadout"), std::optional<std::string>(R"({"weapon":"shiv","ammo":3})"));
    OperationResult<std::string> asText;
    Run(Helper::Download("loadout", &asText));
    EXPECT_EQ(asText.Data, std::optional<std::string>(R"({"weapon":"shiv","ammo":3})"));
    OperationResult<Loadout> asRecord;
    Run(Helper::Download<Loadout>("loadout", &asRecord));
    ASSERT_TRUE(asRecord.Successful());
    ASSERT_TRUE(asRecord.Data);
    EXPECT_EQ(asRecord.Data->weapon, "shiv");
    EXPECT_EQ(asRecord.Data->ammo, 3);

    // Text that is no record: success without data; text that is no Base64: logged, untouched.
    OperationResult<Loadout> notRecord;
    // This name was never stored, so the code is the backend's 404.
    Run(Helper::Download<Loadout>("notes-missing", &notRecord));
    EXPECT_EQ(notRecord.Code, 404);
    backend.store().Put(Backend::PrototypeKey("com.test.game.plain"), "not json, not base64!");
    // The same result object is used again, and its code goes from 404 to 200. The transfer worked
    // and only the conversion failed, so a caller has to test Data as well as the code.
    Run(Helper::Download<Loadout>("plain", &notRecord));
    EXPECT_EQ(notRecord.Code, 200);
    EXPECT_FALSE(notRecord.Data);
    OperationResult<Helper::Bytes> notBytes;
    Run(Helper::Download("plain", &notBytes));
    // Unlike the record overload, the bytes overload leaves the result at its initial code 0 when
    // the text does not convert, and tells of it in the log.
    EXPECT_EQ(notBytes.Code, 0);
    EXPECT_EQ(LoggedWith("com.test.game.plain - possible expected conversion error:"), 1);
}

TEST_F(OnlinePrototypeHelperTest, AManyNameDownloadFillsTheFirstSlotOfEachNameThatCameBack) {
    backend.store().Put(Backend::PrototypeKey("com.test.game.a"), "A");
    backend.store().Put(Backend::PrototypeKey("com.test.game.b"), "B");
    OperationResult<Helper::Slots<std::string>> res;
    // Slots match the asked names by position. "a" is asked at 0 and 3, but its text lands in slot
    // 0 both times, so slot 3 stays empty like the missing name's. The repeated name is still
    // requested, which makes four requests.
    Run(Helper::Download(std::vector<std::string>{"a", "missing", "b", "a"}, &res));
    ASSERT_TRUE(res.Successful());
    EXPECT_EQ(res.Data, (std::optional<Helper::Slots<std::string>>(
                            {std::string("A"), std::nullopt, std::string("B"), std::nullopt})));
    EXPECT_EQ(backend.Requests().size(), 4u);

    // Bytes the same way; when every name fails the result is untouched.
    backend.store().Put(Backend::PrototypeKey("com.test.game.bin"), "AQID");
    // "AQID" is Base64 for the bytes 1, 2, 3. One name that came back is enough for success, and
    // the failed one leaves its slot empty.
    OperationResult<Helper::Slots<Helper::Bytes>> bytes;
    Run(Helper::Download(std::vector<std::string>{"nothing", "bin"}, &bytes));
    ASSERT_TRUE(bytes.Successful());
    EXPECT_EQ(bytes.Data->at(1), std::optional<Helper::Bytes>(Helper::Bytes{1, 2, 3}));
    EXPECT_FALSE(bytes.Data->at(0));
    OperationResult<Helper::Slots<std::string>> none;
    Run(Helper::Download(std::vector<std::string>{"x", "y"}, &none));
    // Code 0 means the result was never finished, so a caller sees neither a 404 nor a list of
    // empty slots.
    EXPECT_EQ(none.Code, 0);
    EXPECT_FALSE(none.Data);
}

TEST_F(OnlinePrototypeHelperTest, ListKeepsThisGamesNamesWithoutThePrefix) {
    // One name belongs to another game and must be left out of List. Another holds the prefix
    // twice: "com.test.game.x.com.test.game.y" becomes "x.y", because the prefix is removed
    // wherever it occurs.
    for (const char* name : {"com.test.game.zeta", "com.other.game.alpha", "com.test.game.x.com.test.game.y",
                             "com.test.game.beta"})
        backend.store().Put(Backend::PrototypeKey(name), "1");
    OperationResult<std::vector<std::string>> all;
    Run(Helper::ListAnyGame(&all));
    ASSERT_TRUE(all.Successful());
    // The list for all games counts the other game's name too.
    EXPECT_EQ(all.Data->size(), 4u);
    OperationResult<std::vector<std::string>> mine;
    Run(Helper::List(&mine));
    ASSERT_TRUE(mine.Successful());
    // The store lists by name; both prefixes of the doubled name go.
    EXPECT_EQ(mine.Data, (std::optional<std::vector<std::string>>({"beta", "x.y", "zeta"})));
    EXPECT_EQ(LoggedWith("Listed 3 files:\nbeta\nx.y\nzeta"), 1);

    OperationResult<std::string> deleted;
    Run(Helper::Delete("beta", &deleted));
    EXPECT_TRUE(deleted.Successful());
    EXPECT_FALSE(Stored("com.test.game.beta"));
    EXPECT_EQ(LoggedWith("Deleted: com.test.game.beta"), 1);
}

TEST_F(OnlinePrototypeHelperTest, AnErrorStatusIsAFailureAndAnEmptyTokenSendsNothing) {
    backend.store().Put(Backend::PrototypeKey("com.test.game.a"), "A");
    // The backend still expects TokenText, so it refuses the calls that follow with 401.
    Helper::AccessToken = "not the right token";
    OperationResult<std::string> text;
    Run(Helper::Download("a", &text));
    EXPECT_EQ(text.Code, 401);
    EXPECT_FALSE(text.Data);
    EXPECT_EQ(LoggedWith("Download FAILED: com.test.game.a"), 1);
    OperationResult<Helper::Bytes> bytes;
    Run(Helper::Download("a", &bytes));
    // The bytes overload reports the refused download as 404 where the text overload above gives
    // 401, so its code does not tell a bad token from a missing name.
    EXPECT_EQ(bytes.Code, 404);
    OperationResult<std::vector<std::string>> list;
    Run(Helper::List(&list));
    EXPECT_EQ(list.Code, 401);
    EXPECT_FALSE(list.Data);
    OperationResult<std::string> put;
    Run(Helper::Upload("b", std::string("B"), &put));
    EXPECT_EQ(put.Code, 401);
    // The refused upload must not have reached the store either.
    EXPECT_FALSE(Stored("com.test.game.b"));

    // Drops the requests of the refused calls, so the empty list below speaks for the unsent
    // upload alone.
    backend.ClearRequests();
    Helper::AccessToken.clear();
    OperationResult<std::string> unsent;
    Run(Helper::Upload("b", std::string("B"), &unsent));
    // The result stays at 0, as no answer ever came. The log line is the sign of the missing
    // token.
    EXPECT_EQ(unsent.Code, 0);
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_EQ(LoggedWith("No access token is set"), 1);
}

TEST_F(OnlinePrototypeHelperTest, StartUploadAndStartDeleteRunOnTheUpdateLoopWithoutAResult) {
    // StartUpload and StartDelete return nothing that Run could drive. They need this updater to
    // carry them forward while RunUntil runs frames.
    SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
    Helper::StartUpload("shared", Helper::Bytes{7, 8});
    RunUntil([&] { return Stored("com.test.game.shared").has_value(); });
    // Bytes 7 and 8 give the bits 000001 110000 1000, padded to "Bwg" and one =, as two bytes fill
    // only part of a three-byte group.
    EXPECT_EQ(Stored("com.test.game.shared"), std::optional<std::string>("Bwg="));
    Helper::StartDelete("shared");
    // The store lets the entry go before its answer is sent: the log line of the answer is
    // what tells that the deletion has ended on this side.
    RunUntil([&] { return LoggedWith("Deleted: com.test.game.shared") > 0; });
    EXPECT_FALSE(Stored("com.test.game.shared").has_value());
    EXPECT_EQ(LoggedWith("Deleted: com.test.game.shared"), 1);
}

}  // namespace
