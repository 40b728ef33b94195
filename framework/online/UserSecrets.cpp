#include "framework/online/UserSecrets.h"

#include <utility>

#include "framework/app/AppVersion.h"
#include "framework/online/BlobStorage.h"
#include "framework/online/internal/BlobName.h"
#include "framework/online/internal/BlobTransfer.h"

namespace Framework::Online {

namespace {

// The request to the secret's address with the social network's authorisation headers.
std::optional<RequestParams> SecretRequest(const std::string& name, const std::string& network,
                                           const std::string& token, const std::string& userId) {
    const std::optional<std::string> path = UserSecrets::MakeBlobPath(name);
    if (!path) return std::nullopt;
    RequestParams request;
    request.Url = ServiceComponentBase::MakeGameApiUrl(BlobStorage::serviceName, *path);
    request.Headers = {{"Authorization", network + " " + token},
                       {"X-VK-" + network + "-id", userId},
                       {"X-VK-Version", AppVersion::VersionName()}};
    return request;
}

}  // namespace

std::optional<std::string> UserSecrets::MakeBlobPath(std::string_view name) { return Internal::RawBlobPath(name); }

std::optional<std::string> UserSecrets::MakeStaticFileUrl(std::string_view name) {
    return BlobStorage::MakeStaticFileUrl(name);
}

std::string UserSecrets::SecretBlobName(std::string_view contentPath, std::string_view socialNetwork,
                                        std::string_view socialUserId) {
    return "user-secrets/" + std::string(socialNetwork) + "/" + std::string(socialUserId) + "/" +
           std::string(contentPath);
}

Engine::Routine UserSecrets::GetSecret(std::string contentPath, OperationResult<Blob>* result,
                                       std::string socialNetwork, std::string socialUserToken,
                                       std::string socialUserId) {
    OperationResult<Blob> own;
    if (result == nullptr) result = &own;
    const std::string name = SecretBlobName(contentPath, socialNetwork, socialUserId);
    std::optional<RequestParams> request = SecretRequest(name, socialNetwork, socialUserToken, socialUserId);
    if (!request) co_return;
    ++downloadsCount;
    lastBlobDownloaded = name;
    co_await Internal::DownloadBlob(std::move(*request), name, result);
    QueueEvent(MakeEvent("UserSecretGet", {{"filename", name}}));
}

Engine::Routine UserSecrets::PutPlayerSecret(std::string contentPath, std::vector<std::uint8_t> Content,
                                             OperationResult<Blob>* result, std::string socialNetwork,
                                             std::string socialUserToken, std::string socialUserId) {
    OperationResult<Blob> own;
    if (result == nullptr) result = &own;
    const std::string name = SecretBlobName(contentPath, socialNetwork, socialUserId);
    std::optional<RequestParams> request = SecretRequest(name, socialNetwork, socialUserToken, socialUserId);
    if (!request) co_return;
    ++uploadsCount;
    lastBlobUploaded = name;
    request->Method = "PUT";
    request->ContentType = "application/octet-stream";
    request->Body = std::move(Content);
    co_await RunRequest(std::move(*request), result);
    result->Finish();
    QueueEvent(MakeEvent("UserSecretsPut", {{"filename", name}}));
}

}  // namespace Framework::Online
