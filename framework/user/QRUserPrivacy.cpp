// The user's online country and the record of the player's privacy consent.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/SystemUpdater.h"
#include "framework/app/IPManager.h"
#include "framework/online/StorageMapper.h"
#include "framework/user/QRUser.h"
#include "framework/user/QRUserData.h"
#include "framework/user/internal/ConnectionProfileId.h"
#include "framework/user/internal/RegisteredGRPDDataJson.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/base/File.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Format.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Waits.h"
#include "platform/engine/WebRequest.h"

namespace Framework::User {

namespace {

// Joined directly to GeoIpHost, which is therefore a bare host name without scheme or trailing
// slash.
constexpr const char* kGeoIpPath = "/api/freegeoip/json/";

using Internal::ConnectionProfileId;

// Runs a file operation on the consent file up to ConsentFileTries times, waiting a growing
// real time between tries; `succeeded` tells whether one try did, and the last failure is
// logged with `what` ("read", "delete").
Engine::Routine TryOnConsentFile(const char* what, std::function<bool(Base::FileError&)> attempt, bool* succeeded) {
    // The pause doubles after each failure. If ConsentFileTries were 3, the waits would be one and
    // two times this value, with none after the last try.
    float pause = QRUser::ConsentFileRetrySeconds;
    for (int tries = 1;; ++tries) {
        Base::FileError error;
        *succeeded = attempt(error);
        if (*succeeded) co_return;
        if (tries >= QRUser::ConsentFileTries) {
            Log::ErrorCategory(QRUser::GDPRLogId, "Cannot {0} the consent file after {1} tries, kept for later: {2}", what,
                               tries, error.Message);
            co_return;
        }
        Engine::WaitForSecondsRealtime wait(pause);
        co_await wait;
        pause *= 2;
    }
}

// The held record of the user that is current, when there is one.
void HoldRecord(std::optional<std::vector<std::uint8_t>> bytes) {
    // Passing nullopt clears the held record.
    if (QRUser* user = QRUser::Instance()) user->GDPRRegisteredData = std::move(bytes);
}

// The routines below reach the user through Instance after each wait, so a user released
// meanwhile is never touched.
Engine::Routine UploadConsent(std::string path) {
    // The file itself marks a consent still to be sent. It is deleted only after a successful
    // upload, so an early return below leaves it for the next CheckGDPRStatus.
    if (!Base::FileSystem::Current()->Exists(path)) co_return;
    std::optional<std::vector<std::uint8_t>> bytes;
    bool read = false;
    // Capturing by reference works because this routine's frame, which owns bytes and path, stays
    // alive while it awaits TryOnConsentFile. For the same reason path is taken by value.
    std::function<bool(Base::FileError&)> readFile = [&bytes, &path](Base::FileError& error) {
        bytes = Base::FileSystem::Current()->ReadAllBytes(path, &error);
        return bytes.has_value();
    };
    co_await TryOnConsentFile("read", std::move(readFile), &read);
    if (!read) co_return;
    HoldRecord(bytes);

    // The blob name starts with the profile id, so the upload waits here, checking once a second
    // with no time limit, until there is one.
    while (ConnectionProfileId().empty()) {
        Engine::WaitForSecondsRealtime second(1.0f);
        co_await second;
    }

    // Parsed only to get the date for the name; the content sent is the file's bytes unchanged.
    const std::optional<RegisteredGRPDData> record = Internal::ReadRegisteredGRPDData(*bytes);
    if (!record) co_return;
    const auto userRecord = QRUser::UserData();
    const std::string playId = userRecord ? userRecord->PlayId() : std::string();
    Online::Blob blob;
    // The date goes down to the day, so two answers by the same player on one day get the same
    // name. The invariant culture keeps its form independent of the device's region.
    blob.Name = Base::Format("{0}/consent/{1}/{2}",
                             {ConnectionProfileId(), playId,
                              record->dateConfirmation.ToString("yyyy-MM-dd", Base::Culture::Invariant())});
    blob.ContentType = "application/json";
    blob.Content = *bytes;
    Log::TraceCategory(QRUser::GDPRLogId, "Send Consent to : {0}", blob.Name);

    Online::IFileStorage* storage = Online::StorageMapper::GetStorage(Online::StorageDurability::Medium);
    Online::OperationResult<Online::Blob> result;
    if (storage != nullptr) co_await storage->PutPlayerBlob(std::move(blob), &result);
    const bool successful = result.Successful();
    Log::TraceCategory(QRUser::GDPRLogId, "GDPRDataUploaded status.successful = {0}", successful ? "True" : "False");
    if (!successful) co_return;

    HoldRecord(std::nullopt);
    // Checked again because the file may have gone during the waits above. If the delete fails for
    // good, the file remains and is sent once more by a later check.
    if (!Base::FileSystem::Current()->Exists(path)) co_return;
    bool deleted = false;
    std::function<bool(Base::FileError&)> deleteFile = [&path](Base::FileError& error) {
        return Base::FileSystem::Current()->Delete(path, &error);
    };
    co_await TryOnConsentFile("delete", std::move(deleteFile), &deleted);
}

Engine::Routine RecordAnswer(bool result, std::string path) {
    // The screenshot has to wait for the end of the frame, when rendering is complete.
    co_await Engine::EndOfFrame{};
    RegisteredGRPDData record;
    record.ipConfirmation = IPManager::GetIP(AddressFamily::IPv4);
    record.dateConfirmation = Base::Clock::Now();
    record.playerChoice = result;
    record.screenShotConfirmation = Engine::ScreenCapture::CaptureScreenshotAsPNG();
    const std::string text = Internal::WriteRegisteredGRPDData(record);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());

    Base::FileError error;
    // A failed write does not stop the routine: the bytes are still held in memory and the answer
    // still takes effect.
    if (!Base::FileSystem::Current()->WriteAllBytes(path, bytes, &error))
        Log::ErrorCategory(QRUser::GDPRLogId, "Cannot write the consent file: {0}", error.Message);
    HoldRecord(std::move(bytes));

    // The action is moved out and the member cleared before the call, so it runs once, and a new
    // action set from inside it is not wiped afterwards.
    if (QRUser* user = QRUser::Instance(); user != nullptr && user->afterGDPRPopUpAction) {
        const Action after = std::move(user->afterGDPRPopUpAction);
        user->afterGDPRPopUpAction = nullptr;
        after();
    }
    // Takes the answer itself, so after a refusal it is false and the next CheckGDPRStatus runs
    // its action again.
    if (const auto userRecord = QRUser::UserData()) userRecord->SetisGDPRResolved(result);
    co_await UploadConsent(std::move(path));
}

}  // namespace

void QRUser::RefreshOnlineCountry() {
    // A held routine handle blocks a second lookup, and an empty host turns the lookup off.
    if (onlineCountryRoutine || GeoIpHost.empty()) return;
    if (SystemUpdater::Updater() == nullptr) {
        Log::WarningCategory(LogId, "No update loop: the online country is not looked up");
        return;
    }
    onlineCountryRoutine = SystemUpdater::StartCoroutine(CheckOnlineCountry());
}

Engine::Routine QRUser::CheckOnlineCountry() {
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get("https://" + GeoIpHost + kGeoIpPath);
    request->SetTimeout(OnlineCountryTimeoutSeconds);
    request->SendWebRequest();
    // The predicate refers to the local request, which the suspended routine's frame keeps alive.
    Engine::WaitUntil answered([&request] { return request->isDone(); });
    co_await answered;
    if (request->HasError()) {
        Engine::Debug::Log(request->error());
        co_return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test just as an array would. The stored country code then stays as it was.
    const nlohmann::json answer = nlohmann::json::parse(request->text(), nullptr, false);
    if (!answer.is_object()) co_return;
    const auto code = answer.find("country_code");
    if (code == answer.end() || !code->is_string() || code->get_ref<const std::string&>().empty()) co_return;
    // The code is copied into the lambda because the parsed answer ends with this routine. The
    // record is looked up when the lambda runs, not when it is queued.
    Loom::QueueOnMainThread([country = code->get<std::string>()] {
        if (const auto record = UserData()) record->SetgeolocalizedCountryCode(country);
    });
}

// The action runs before this returns unless consent is resolved and sharing is allowed; either
// flag being false is enough to run it. The upload of a leftover file starts regardless of the
// flags.
void QRUser::CheckGDPRStatus(const Action& action, Action afterPopUpAction) {
    afterGDPRPopUpAction = std::move(afterPopUpAction);
    SystemUpdater::StartCoroutine(UploadGDPRStatus(GetPathForDocumentFiles()));
    const auto record = UserData();
    if (!record || !record->isGDPRResolved() || !record->AllowPrivacyDataSharing()) action();
}

void QRUser::SavePrivacyDataPopUpResult(bool result) {
    SystemUpdater::StartCoroutine(SavePrivacyDataPopUpResultImp(result));
}

// The path is worked out now, and the returned routine holds only that copy, not this object.
Engine::Routine QRUser::SavePrivacyDataPopUpResultImp(bool result) { return RecordAnswer(result, GetPathForDocumentFiles()); }

Engine::Routine QRUser::UploadGDPRStatus(std::string registeredDataPath) { return UploadConsent(std::move(registeredDataPath)); }

// Writing, uploading and deleting all depend on this one path; if it changes, a consent file still
// waiting at the old place is no longer found.
std::string QRUser::GetPathForDocumentFiles() const {
    return Base::Path::Combine(Engine::Application::persistentDataPath(), GDPRRegisteredDataPath);
}

}  // namespace Framework::User
