#include "apps/account/AccountProgram.h"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "apps/account/AccountOptions.h"
#include "core/SystemUpdater.h"
#include "core/util/TypeDetector.h"
#include "framework/app/SystemCore.h"
#include "framework/data/MessagePackProtocol.h"
#include "framework/online/CloudFunctionService.h"
#include "framework/online/IdMapperService.h"
#include "framework/online/IdentityService.h"
#include "framework/online/JournalService.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/OnlineSettings.h"
#include "framework/online/UserSecrets.h"
#include "framework/save/CloudSaveService.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveStorage.h"
#include "framework/user/CloudSaveUploadOnline.h"
#include "framework/user/QRUser.h"
#include "framework/user/QRUserData.h"
#include "framework/user/SocialInterface.h"
#include "framework/user/UserModule.h"
#include "platform/base/CertificateFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/WebRequest.h"

namespace AccountApp {

using namespace Framework;

namespace {

constexpr int FramesPerSecond = 30;

const char* StatusName(Save::CloudSaveStatus status) {
    switch (status) {
        case Save::CloudSaveStatus::NotSync: return "NotSync";
        case Save::CloudSaveStatus::NeedsUpload: return "NeedsUpload";
        case Save::CloudSaveStatus::Sync: return "Sync";
        case Save::CloudSaveStatus::NeedsDownload: return "NeedsDownload";
    }
    return "NotSync";
}

void StartOnline(const AccountOptions& options) {
    using Online::OnlineSettings;
    OnlineSettings::Protocol = "https";
    OnlineSettings::MetaApiHost = options.backend;
    OnlineSettings::FunctionsHost = options.backend;
    // The backend answers the country lookup too.
    User::QRUser::GeoIpHost = options.backend;
    Online::OnlineCore::SetUseFunctionHostProxy(false);
    Engine::WebRequest::SetCertificateAuthorityFile(options.ca);
    Online::MessagePackProtocol::Install();
    Engine::GameObject* online = Engine::GameObject::Create("Online");
    online->AddComponent<Online::OnlineCore>();
    online->AddComponent<Online::IdentityService>();
    online->AddComponent<Online::UserSecrets>();
    online->AddComponent<Online::JournalService>();
    online->AddComponent<Online::IdMapperService>();
    online->AddComponent<Online::CloudFunctionService>();
    online->AddComponent<Save::SaveStorage>();
}

// The cloud save's plug points: the local progress is the number of launches.
void StartCloudSave() {
    Save::CloudSaveService::metaDataProvider = [] {
        const auto record = User::QRUserData::Instance();
        return Save::SaveMetadata{record ? record->LaunchCount() : 0, 0};
    };
    auto upload = std::make_shared<User::CloudSaveUploadOnline>();
    upload->saveDataReader = [](Save::CloudSaveUploadAdapter::Files& files) { return Save::CloudSaveService::ReadSaveData(files); };
    Save::CloudSaveService::uploadAdapter = upload;
}

void Frames(int count, const std::function<bool()>& until) {
    for (int i = 0; i < count && !until(); ++i) {
        Engine::Runtime::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / FramesPerSecond));
    }
}

// No upload waits or runs: the last one asked for (by a save pass) has ended.
bool CloudSaveSettled() {
    const auto& upload = Save::CloudSaveService::uploadAdapter;
    return !upload || (!upload->UploadScheduled() && !upload->UploadInProgress());
}

}  // namespace

int RunAccountProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<AccountOptions> options = ParseAccountOptions(args, error);
    if (!options) {
        err << "cellblock-account: " << error << '\n' << AccountUsage();
        return 2;
    }
    if (options->help) {
        out << AccountUsage();
        return 0;
    }
    // Standard output holds the results only.
    Engine::ConsoleOutput::SetLogToStandardError(true);
    if (const std::optional<std::string> problem = Base::CertificateFile::Problem(options->ca)) {
        err << "cellblock-account: " << *problem << '\n';
        return 1;
    }

    Engine::Application::SetPersistentDataPath(options->data);
    // The framework's core with its update loop, as the application's start-up makes them.
    SystemCore::Instantiate();
    SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(SystemUpdater::Initialize(nullptr));
    Save::RegisterSaveModule();
    User::RegisterUserModule();
    Reflection::TypeDetector::SetCurrent(
        std::make_shared<Reflection::TypeDetector>(std::make_shared<Reflection::AssemblyDetector>()));
    StartOnline(*options);
    Engine::Runtime::RunFrame();  // the services wake and register

    // "Saves", then "GameLogics" (the user record among them).
    Save::SaveManager::GetInitializeTask()->Start();
    GameLogicProvider::GetInitializeTask()->Start();
    // "CoreEnd": the framework is initialised, so the storages' timed saves run.
    SystemCore::Instance()->isInitialized = true;
    StartCloudSave();

    // "GameSystems": the user and its login; then local saving is allowed.
    // This program is a device's player: the device is one of its accounts.
    if (const auto record = User::QRUserData::Instance()) record->SetEnableDeviceLogin(true);
    bool loginEnded = false;
    Handler<> ended = [&loginEnded] { loginEnded = true; };
    User::QRUser::onFullLoginEnd().Add(ended);
    User::QRUser* user = User::QRUser::Instantiate();
    user->Login();
    Save::SaveManager::Instance().SetCanSaveLocally(true);

    Frames(options->seconds * FramesPerSecond, [&] { return loginEnded; });
    const bool loggedIn = loginEnded && Online::OnlineCore::LoggedIn();
    if (loggedIn) {
        // Let the writes nobody waits for (links, the upload's first read) answer.
        int settle = 0;
        Frames(options->seconds * FramesPerSecond, [&] { return ++settle > FramesPerSecond; });
    }
    Save::SaveManager::Instance().OnQuit();  // saves every changed storage, each pass asking for an upload
    if (loggedIn) {
        // The save at quit goes up now: uploads are spaced by an interval counted from the last
        // attempt, and a run as short as this one has just made one (a running upload is left
        // to finish).
        if (const auto& upload = Save::CloudSaveService::uploadAdapter; upload && !upload->UploadInProgress())
            upload->ForceUpload();
        Frames(options->seconds * FramesPerSecond, CloudSaveSettled);
    }
    User::QRUser::onFullLoginEnd().Remove(ended);

    if (!loggedIn) {
        err << "cellblock-account: could not log in at " << options->backend
            << (loginEnded ? " (the login gave up)" : " (no answer within " + std::to_string(options->seconds) + " s)")
            << '\n';
        return 1;
    }
    const auto record = User::QRUserData::Instance();
    out << "profile: " << (record ? record->ProfileId() : std::string()) << '\n';
    for (const auto& s : user->SocialInterfaces)
        out << "linked " << s->name << ": " << (s->HasLinkedIdentity() ? s->GetLinkedIdentity()->ProfileId : "-") << '\n';
    out << "cloud save: " << StatusName(Save::CloudSaveService::cloudSaveStatus()) << '\n';
    return 0;
}

}  // namespace AccountApp
