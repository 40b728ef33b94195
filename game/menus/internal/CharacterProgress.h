#pragma once
// What the menu windows show of one character's progress: the token bar towards the next
// level ("ProgressBarTokens", its fill pink below a full ratio and green from it, with
// "TokensText" reading tokens/cost), the level ("LevelText", level 0 shown as 1) and its
// picture. A level without an entry in a cost table is an error of the characters data,
// raised so that the toolkit's dispatcher logs it and the function's remaining steps are
// skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "game/progression/CharacterData.h"

namespace Game::CharacterProgress {

using Framework::QuorWin::QRWElement;

// The token bar's fill below a full ratio, and at or above it.
inline constexpr const char* TokensMissingColor = "FF00D0";
inline constexpr const char* TokensFullColor = "27CA2D";

// The profile's last unlocked character once it has been seen.
inline constexpr const char* NoUnlockedCharacter = "none";
// The character of that key has been seen: the last unlocked character becomes "none" when
// it is that one.
void MarkSeen(const std::optional<std::string>& key);

// The entry of the cost table at the level; throws ArgumentOutOfRangeException for a level
// the table has no entry for.
std::int32_t CostAt(const std::vector<std::int32_t>& costs, std::int32_t level);
// The token bar and its text below `parent` for the character of that key.
void ShowTokenBar(QRWElement* parent, const CharacterData& characters, const std::string& key);
// "LevelText" below `parent`: the level + 1.
void ShowLevel(QRWElement* parent, std::int32_t level);
// The picture on an image element (its texture widget); throws for another element.
void ShowPicture(QRWElement& image, const Engine::RenderTexture* picture);

}  // namespace Game::CharacterProgress
