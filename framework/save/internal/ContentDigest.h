#pragma once
// The digest a save record keeps of its content: the MD5 (RFC 1321) of the text's bytes as 16
// upper-case hexadecimal pairs joined by "-" ("D4-1D-8C-..."), HashHelper::ComputeMD5Hash's
// form, computed here without allocating so that a save pass can stamp its record in place.

#include <string>
#include <string_view>

namespace Framework::Save::Internal {

// Replaces `out` with the digest of the text (no allocation when it has room for 47 characters).
void WriteContentDigest(std::string& out, std::string_view text);

}  // namespace Framework::Save::Internal
