#pragma once
// Request bodies as the routes see them: JSON text, else MessagePack (the backend takes
// MessagePack under any content type). Nesting is bounded before a value is built: JSON text
// is first scanned for its brackets and MessagePack for its headers, each in one pass without
// recursion, so a body of a million nested arrays costs a refusal instead of the server's
// stack.
//
// Depth counts containers (arrays and maps): a scalar is depth 0, [] is 1, [[1]] is 2.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Backend::Internal {

enum class BodyVerdict {
    Decoded,
    TooDeep,      // containers nest deeper than the bound
    Undecodable,  // neither JSON nor MessagePack
};

struct DecodedBody {
    BodyVerdict verdict = BodyVerdict::Undecodable;
    nlohmann::json value;  // set when Decoded
};

DecodedBody DecodeBody(const std::string& body, int maxDepth);

// Whether JSON text opens brackets deeper than `maxDepth` (brackets inside strings aside).
// Text that is not JSON may count anything; only JSON is judged by it.
bool JsonTextDeeperThan(std::string_view text, int maxDepth);

// Whether the first MessagePack value of `bytes` opens a container deeper than `maxDepth`.
// The scan stops at the first such level; bytes that end early or are not MessagePack give
// false (the decoder refuses them on its own).
bool MessagePackDeeperThan(std::string_view bytes, int maxDepth);

}  // namespace Backend::Internal
