#pragma once
// Lists the localized-string records in the framework's module and registers their keys in
// the game-data type model (3: LocalizedStringDataOptimized under sub-type 400, 5:
// LocalizedStringData under 600). Called once at start-up; later calls do nothing.

namespace Framework::Localization {

void RegisterLocalizationModule();

}  // namespace Framework::Localization
