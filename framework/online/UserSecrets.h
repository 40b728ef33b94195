#pragma once
// Secret blobs of a social-network account, kept in the durable file storage under
// "user-secrets/{network}/{social user id}/{content path}". Each request is authorised by
// the social network's own user token, not by the backend login; it carries, in this order,
// "Authorization: {network} {token}", "X-VK-{network}-id: {social user id}" and
// "X-VK-Version: {application version}". A content path, network or user id that would make
// an empty, "." or ".." segment is refused as by BlobStorage (logged, result unfinished).
// Operations are reported as tracking events ("UserSecretGet", "UserSecretsPut").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/Blob.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"

namespace Framework::Online {

class UserSecrets : public TrackedService<UserSecrets> {
public:
    // "/raw/" followed by the encoded name; none for a refused name.
    static std::optional<std::string> MakeBlobPath(std::string_view name);
    static std::optional<std::string> MakeBlobPath(const Blob& blob) { return MakeBlobPath(blob.Name); }
    static std::optional<std::string> MakeStaticFileUrl(std::string_view name);
    // "user-secrets/{network}/{user id}/{content path}".
    static std::string SecretBlobName(std::string_view contentPath, std::string_view socialNetwork,
                                      std::string_view socialUserId);

    const MessagePackHelper& MessagePackCodec() const { return MessagePack(); }

    // On success Data is a Blob of the secret's name with the answer's bytes; a missing
    // secret ends 404.
    Engine::Routine GetSecret(std::string contentPath, OperationResult<Blob>* result, std::string socialNetwork,
                              std::string socialUserToken, std::string socialUserId);
    // Writes the bytes, labelled "application/octet-stream"; no backend profile id needed.
    Engine::Routine PutPlayerSecret(std::string contentPath, std::vector<std::uint8_t> Content,
                                    OperationResult<Blob>* result, std::string socialNetwork,
                                    std::string socialUserToken, std::string socialUserId);

    std::int64_t uploadsCount = 0;
    std::int64_t downloadsCount = 0;
    std::string lastBlobUploaded;
    std::string lastBlobDownloaded;
};

}  // namespace Framework::Online
