#pragma once
// Script text -> its compiled program, keyed by the whole text (ordinal equality; the hash
// only picks the bucket). Entries are never removed: the cache holds one program for every
// distinct text ever run. A lookup by view allocates nothing.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/script/program/QuorScriptBaseProgram.h"

namespace QuorScript::Host::Internal {

class ProgramCache {
public:
    using Program = std::shared_ptr<QuorScriptBaseProgram>;

    explicit ProgramCache(std::size_t capacity) { _programs.reserve(capacity); }

    // The stored program of exactly this text; null when there is none.
    const Program* Find(std::string_view text) const {
        auto it = _programs.find(text);
        return it == _programs.end() ? nullptr : &it->second;
    }
    // Stores the program under the text (an equal text keeps its first program).
    const Program& Add(std::string_view text, Program program) {
        return _programs.try_emplace(std::string(text), std::move(program)).first->second;
    }
    std::size_t Count() const { return _programs.size(); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, Program, TextHash, std::equal_to<>> _programs;
};

}  // namespace QuorScript::Host::Internal
