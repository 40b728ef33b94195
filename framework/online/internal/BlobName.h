#pragma once
// Blob names as they go into addresses: every "/"-separated segment percent-encoded (letters,
// digits and "-._~" stay, so ordinary names go out unchanged).

#include <optional>
#include <string>
#include <string_view>

namespace Framework::Online::Internal {

// The encoded name; none for a name with an empty, "." or ".." segment (which would reach
// another folder than the one it names).
std::optional<std::string> EncodeBlobName(std::string_view name);
// "/raw/" and the encoded name; none, with the error "Bad blob name: {0}" logged, for a
// refused name.
std::optional<std::string> RawBlobPath(std::string_view name);
// Whether the player of the profile id may write the blob: there is a profile id ("Can't put
// blob, no profile ID" otherwise) and the name begins with it and "/" ("Bad player blob path
// for {0}: {1}" otherwise, with the profile id and the name); errors are logged.
bool MayPutPlayerBlob(std::string_view profileId, std::string_view name);

}  // namespace Framework::Online::Internal
