#pragma once
// The user's login against the stand-in backend on 127.0.0.1 (started and stopped by the
// fixture): identities, user secrets (the device's verifier and the social network's,
// which checks the SDK stand-in's tokens), journals, the id mapper, the save functions and
// the geo-IP lookup that every new user makes.
// The online object carries every service the login uses, the user record sits in the
// game-logic registry with device login on, the persistent folder is a temporary one and
// frames run on the manual clock. RestartClient stands for a new start of the application
// on the same device: a new online object and a new user, the same record.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/TrackingManager.h"
#include "framework/data/MessagePackProtocol.h"
#include "framework/online/CloudFunctionService.h"
#include "framework/online/IdMapperService.h"
#include "framework/online/IdentityService.h"
#include "framework/online/JournalService.h"
#include "framework/online/UserSecrets.h"
#include "framework/save/CloudSaveService.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveStorage.h"
#include "framework/user/QRUser.h"
#include "framework/user/QRUserData.h"
#include "platform/backend/DeviceVerifier.h"
#include "platform/backend/GeoIpRoutes.h"
#include "platform/backend/IdMapperRoutes.h"
#include "platform/backend/Identities.h"
#include "platform/backend/JournalRoutes.h"
#include "platform/backend/SaveRoutes.h"
#include "platform/backend/UserSecretRoutes.h"
#include "platform/base/WebTransfers.h"
#include "platform/engine/Application.h"
#include "platform/social/IssuedTokens.h"
#include "platform/social/SocialSdk.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/online/StandInServiceTest.h"
#include "tests/framework/user/UserRecordInstall.h"

namespace UserTests {

class QRUserTest : public OnlineTests::StandInServiceTest {
protected:
    void AddFirstRoutes() override {
        Backend::AddSaveRoutes(backend);
        verifiers = Backend::AddUserSecretRoutes(backend);
        verifiers->Set("device", Backend::DeviceVerifier());
        Backend::AddJournalRoutes(backend);
        Backend::AddIdMapperRoutes(backend);
        Backend::AddGeoIpRoutes(backend);
    }
    void SetUp() override {
        StandInServiceTest::SetUp();
        // The user registers and logs in through the stand-in's own routes; the fixture's
        // test player is none of its identities.
        backend.store().Delete(Backend::ApiTokenKey("p1"));
        Engine::Application::SetPersistentDataPath(folder.Path());
        // The user's country lookup asks the stand-in.
        Framework::User::QRUser::GeoIpHost = "127.0.0.1:" + std::to_string(backend.httpsPort());
        Framework::Online::MessagePackProtocol::Install();
        Social::SocialSdk::Reset();
        sdk().SetUserId("fb-77");
        verifiers->Set("facebook", Social::IssuedTokens::Verifier(sdk().Tokens()));
        AddServices();
        record = InstallUserRecord();
        record->SetEnableDeviceLogin(true);
        Framework::CrashlyticsHelper::SetInitialized(true);
        Framework::CrashlyticsHelper::ClearRecordedEvents();
        Framework::TrackingManager::Instance()->Clear();
        fullLoginEnd = [this] { ++fullLoginEnds; };
        Framework::User::QRUser::onFullLoginEnd().Add(fullLoginEnd);
    }
    void TearDown() override {
        Framework::User::QRUser::onFullLoginEnd().Remove(fullLoginEnd);
        Framework::User::QRUser::Release();
        Framework::User::QRUser::GeoIpHost = savedGeoIpHost;
        Framework::Save::CloudSaveService::metaDataProvider = nullptr;
        Framework::CrashlyticsHelper::SetInitialized(false);
        Framework::GameLogicProvider::Reset();
        Social::SocialSdk::Reset();
        StandInServiceTest::TearDown();
    }
    void AddServices() {
        using namespace Framework::Online;
        identities = online->AddComponent<IdentityService>();
        online->AddComponent<UserSecrets>();
        online->AddComponent<JournalService>();
        online->AddComponent<IdMapperService>();
        online->AddComponent<CloudFunctionService>();
        storage = online->AddComponent<Framework::Save::SaveStorage>();
    }
    // A new start of the application: the user and the online object are made again.
    void RestartClient() {
        Settle();
        Framework::User::QRUser::Release();
        Engine::Object::Destroy(online);
        Frame();
        online = Engine::GameObject::Create("Online");
        core = online->AddComponent<Framework::Online::OnlineCore>();
        AddServices();
    }
    // Runs frames until no transfer has been under way and no request has reached the
    // stand-in for a while, so that the requests nobody waits for (journal entries, id
    // mappings) have been answered.
    void Settle() {
        std::size_t seen = backend.Requests().size();
        int quiet = 0;
        for (int i = 0; i < 5000 && quiet < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            Frame();
            const std::size_t now = backend.Requests().size();
            quiet = now == seen && Base::WebTransfers::ActiveCount() == 0 ? quiet + 1 : 0;
            seen = now;
        }
    }
    // Makes the user, logs in and runs frames until the login has ended.
    Framework::User::QRUser* RunLogin() {
        Framework::User::QRUser* user = Framework::User::QRUser::Instantiate();
        const int before = fullLoginEnds;
        user->Login();
        RunUntil([&] { return fullLoginEnds > before; });
        return user;
    }
    // An identity registered on the stand-in, not made active.
    Framework::Online::IdentityBundle Register() {
        Framework::Online::OperationResult<Framework::Online::IdentityBundle> result;
        Run(identities->GenerateIdentity(false, &result));
        EXPECT_TRUE(result.HasData());
        return result.Data.value_or(Framework::Online::IdentityBundle{});
    }
    // Stores a save of that progress under the identity, as its own client would.
    void PushSaveAs(const Framework::Online::IdentityBundle& identity, std::int64_t progress,
                    std::map<std::string, std::vector<std::uint8_t>> files = {}) {
        using namespace Framework::Online;
        OperationResult<AuthInfo> login;
        Run(identities->GenerateApiToken(identity, &login, false));
        ASSERT_TRUE(login.HasData());
        const std::string token = core->AuthToken;
        const std::string profile = core->ProfileId;
        core->Login(login.Data->ProfileId, login.Data->ApiToken);
        Framework::Save::SavePack pack;
        pack.Metadata = Framework::Save::SaveMetadata{progress, 3};
        pack.Content = Framework::Save::SaveContent{std::move(files)};
        Framework::Save::SaveStorage::Result<Framework::Save::SavePack> pushed;
        Run(storage->PushSave(std::move(pack), &pushed));
        EXPECT_EQ(pushed.Code, 200);
        // The stand-in keeps one API token per profile: the connection's own profile keeps
        // the new one.
        if (profile != identity.ProfileId) core->Login(profile, token);
    }
    int RequestsTo(const std::string& prefix) const {
        int n = 0;
        for (const auto& r : backend.Requests())
            if (r.path.starts_with(prefix)) ++n;
        return n;
    }
    // The properties of the last analytics event of that name; empty when none.
    std::map<std::string, std::string> LastEvent(const std::string& name) const {
        std::map<std::string, std::string> found;
        for (const auto& e : Framework::TrackingManager::Instance()->Events())
            if (e.Name == name) found = e.Properties;
        return found;
    }
    int EventsNamed(const std::string& name) const {
        int n = 0;
        for (const auto& e : Framework::TrackingManager::Instance()->Events()) n += e.Name == name ? 1 : 0;
        return n;
    }
    static Social::SocialSdk& sdk() { return Social::SocialSdk::Instance(); }

    CoreTests::TempFolder folder;
    std::string savedGeoIpHost = Framework::User::QRUser::GeoIpHost;
    std::shared_ptr<Backend::SecretVerifiers> verifiers;
    std::shared_ptr<Framework::User::QRUserData> record;
    Framework::Online::IdentityService* identities = nullptr;
    Framework::Save::SaveStorage* storage = nullptr;
    int fullLoginEnds = 0;
    Framework::Handler<> fullLoginEnd;
};

}  // namespace UserTests
