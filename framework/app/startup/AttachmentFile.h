#pragma once
// A file registered for a support request: its name (the file-name part of the path), the
// path as given and its MIME type.

#include <optional>
#include <string>

#include "framework/online/Blob.h"

namespace Framework {

struct AttachmentFile {
    std::string name;
    std::string path;
    std::string contentType;

    // The blob "<profile id>/<name>" with the file's bytes read now; none when the file
    // cannot be read.
    std::optional<Online::Blob> GetBlob() const;
};

}  // namespace Framework
