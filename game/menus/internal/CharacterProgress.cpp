/*
 * Helpers that read a character's tokens and level and write them to named elements below a given
 * parent. They keep no state of their own; MarkSeen alone changes the profile.
 */
#include "game/menus/internal/CharacterProgress.h"

#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/progression/UserData.h"
#include "platform/base/Exception.h"

namespace Game::CharacterProgress {

using Framework::Any;
using Framework::UI::UIUtils;

// An empty key changes nothing, and neither does the key of a character other than the last
// unlocked one.
void MarkSeen(const std::optional<std::string>& key) {
    if (key && key == UserData::UnlockedCharacter()) UserData::SetUnlockedCharacter(NoUnlockedCharacter);
}

std::int32_t CostAt(const std::vector<std::int32_t>& costs, std::int32_t level) {
    // A table of three costs serves levels 0 to 2; level 3 throws.
    if (level < 0 || static_cast<std::size_t>(level) >= costs.size())
        throw Base::ArgumentOutOfRangeException("level", "No cost for level " + std::to_string(level));
    return costs[static_cast<std::size_t>(level)];
}

void ShowTokenBar(QRWElement* parent, const CharacterData& characters, const std::string& key) {
    const std::int32_t tokens = characters.GetCharacterTokens(key);
    // Looked up before any element is touched, so a level without a cost leaves the bar and its
    // text as they were.
    const std::int32_t cost = CostAt(characters.tokensCostByLevel, characters.GetCharacterLevel(key));
    // Converted before dividing, as whole numbers would drop the fraction: 30 of 40 tokens gives
    // 0.75.
    const float ratio = static_cast<float>(tokens) / static_cast<float>(cost);
    auto& bar = MenuScreens::ChildAs<Framework::QuorWin::QRWProgressBar>(parent, "ProgressBarTokens");
    bar.SetValue(ratio);
    bar.ProgressionColor = ratio < 1 ? TokensMissingColor : TokensFullColor;
    // Comes after both the value and the colour are set, so the widgets are updated from the final
    // state.
    bar.UpdateWidgets();
    const Any args[] = {Any(tokens), Any(cost)};
    UIUtils::SetText(&MenuScreens::Child(parent, "TokensText"), "{0}/{1}", args);
}

void ShowLevel(QRWElement* parent, std::int32_t level) {
    const Any args[] = {Any(level + 1)};
    UIUtils::SetText(&MenuScreens::Child(parent, "LevelText"), "{0}", args);
}

void ShowPicture(QRWElement& image, const Engine::RenderTexture* picture) {
    auto* typed = dynamic_cast<Framework::QuorWin::QRWImage*>(&image);
    // The cast gives null for an element of another class, so that case and an image without a
    // texture widget end in the same exception.
    Widgets::Texture* texture = typed ? typed->textureComponent() : nullptr;
    if (!texture) throw Base::NullReferenceException("No texture widget on " + image.ToString());
    texture->SetMainRenderTexture(picture);
}

}  // namespace Game::CharacterProgress
