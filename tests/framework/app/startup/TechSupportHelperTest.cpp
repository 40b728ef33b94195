// The upload of support files against the stand-in backend's blob storage (on 127.0.0.1,
// started and stopped by the test), with the end function called on the calling window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app/startup/SupportHelper.h"
#include "framework/app/startup/TechSupportHelper.h"
#include "framework/online/BlobStorage.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "platform/backend/StorageRoutes.h"
#include "platform/base/File.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/online/BackendServiceTest.h"

using namespace Framework;

namespace {

class TechSupportHelperTest : public OnlineTests::BackendServiceTest {
protected:
    // The base set-up comes first because it provides the backend, the online object and the core
    // used here. The script counts the calls of OnSent in its variable "ends", which is how the
    // tests see that an upload run is over.
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddStorageRoutes(backend);
        online->AddComponent<Online::BlobStorage>();
        core->Login("p1", "token1");
        QuorScript::RegisterProgramModule();
        UI::RegisterUIModule();
        QuorWin::EventMethodDispatcher::RegisterEvents(TypeOf<QuorWin::QRWContainer>(), TypeOf<QuorWin::QRWContainerModel>(),
                                                       TypeOf<QuorWin::QRWContainer>());
        window->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(
            std::string("int ends = 0;\nvoid OnSent(object e, object x) { ends = ends + 1; }")));
    }
    int Ends() const { return window->Script()->GetVariable("ends")->GetValue().As<int>(); }
    // Starts an upload and runs frames until its end function was called.
    void Send() {
        // Taken before the upload starts, so a call made at once is not missed. The loop ends on
        // the first call, and the check after it catches a second one made by then.
        const int before = Ends();
        TechSupportHelper::SendRelevantFilesToStorage(window, "OnSent");
        RunFramesWhile([&] { return Ends() == before; });
        EXPECT_EQ(Ends(), before + 1);
    }
    // Counts over all requests recorded so far, not over the last run, so a test has to compare
    // totals or differences.
    int Puts() const {
        int n = 0;
        for (const Backend::RecordedRequest& request : backend.Requests()) n += request.method == "PUT" ? 1 : 0;
        return n;
    }
    // A missing blob reads as "(none)", which keeps it apart from one stored with empty content.
    // The name includes the profile id, as in "p1/save.json".
    std::string Stored(const std::string& name) {
        return backend.store().Get(Backend::BlobKey("file-storage", name)).value_or("(none)");
    }

    CoreTests::TempFolder folder;
    std::shared_ptr<QuorWin::QRWContainer> window = std::make_shared<QuorWin::QRWContainer>();
};

// One sequence: the list of files is never emptied, so each step builds on the one before.
TEST_F(TechSupportHelperTest, FilesAreSentOneByOneFailuresAreSkippedAndAnUnreadableFileEndsTheRun) {
    // The list belongs to the helper, not to the fixture, so it outlives a test. The counts below
    // hold only if it starts out empty.
    ASSERT_TRUE(TechSupportHelper::attachedFiles().empty());
    Send();
    EXPECT_EQ(LoggedWith("[TechSupportHelper]</color>: Putting 0 blobs on player's profile id: p1"), 1);
    EXPECT_EQ(Puts(), 0);

    ASSERT_TRUE(Base::File::WriteAllText(folder.In("save.json"), "{\"level\":3}"));
    ASSERT_TRUE(Base::File::WriteAllText(folder.In("Log.txt"), "line one"));
    TechSupportHelper::SetAsAttachFile(folder.In("save.json"), "application/json");
    TechSupportHelper::SetAsAttachFile(folder.In("Log.txt"), "text/plain");
    // The name is the last part of the path, while the whole path is kept for reading the file.
    EXPECT_EQ(TechSupportHelper::attachedFiles()[0].name, "save.json");
    EXPECT_EQ(TechSupportHelper::attachedFiles()[1].path, folder.In("Log.txt"));
    Send();
    Send();
    // Two runs over two files give 2 x 2 = 4 puts: sending does not empty the list, and the second
    // run stores the same names again.
    EXPECT_EQ(Puts(), 4);
    EXPECT_EQ(Stored("p1/save.json"), "{\"level\":3}");
    EXPECT_EQ(Stored("p1/Log.txt"), "line one");
    EXPECT_EQ(LoggedWith("uploading blob...Log.txt"), 2);
    EXPECT_EQ(LoggedWith("failed to upload blob"), 0);

    // Without a profile id the storage refuses every put: each is logged and skipped.
    core->ProfileId.clear();
    Send();
    EXPECT_EQ(LoggedWith("failed to upload blob"), 2);
    core->ProfileId = "p1";

    TechSupportHelper::SetAsAttachFile(folder.In("missing.bin"), "application/octet-stream");
    // The list now holds save.json, Log.txt, missing.bin and Log.txt again, so a path may be
    // attached twice. The run stops at the third entry and never reaches the fourth.
    TechSupportHelper::SetAsAttachFile(folder.In("Log.txt"), "text/plain");
    // Counted afresh, so the check below does not depend on whether the refused puts reached the
    // backend.
    const int puts = Puts();
    Send();
    EXPECT_EQ(LoggedWith("Could not read " + folder.In("missing.bin")), 1);
    EXPECT_EQ(Puts(), puts + 2);  // the two files before it, not the one after
}

TEST(TechSupportEscapeTest, SpacesBecomePercentTwentyAndTheWindowKeysFollowTheApplication) {
    // A space becomes "%20" and not "+", a real plus sign is escaped as "%2b", and the hexadecimal
    // digits are in lower case.
    for (const auto& [url, escaped] : {std::pair<std::string, std::string>{"a b", "a%20b"}, {"x+y", "x%2by"},
                                       {"mail me@x.io", "mail%20me%40x.io"}}) {
        EXPECT_EQ(TechSupportHelper::MyEscapeURL(url), escaped);
    }
    Online::OnlineSettings::ApplicationId = "cellblock";
    EXPECT_EQ(SupportHelper::envProd_KEY(), "cellblock-SupportHelperWindow-envProd");
    EXPECT_EQ(SupportHelper::profileId_KEY(), "cellblock-SupportHelperWindow-profileId");
    EXPECT_EQ(SupportHelper::profileId(), "");
    // The id is shared by the whole process and is emptied again so that later tests do not
    // inherit it.
    Online::OnlineSettings::ApplicationId.reset();
}

}  // namespace
