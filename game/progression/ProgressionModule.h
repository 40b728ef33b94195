#pragma once
// Lists the progression types in the game's module "Game" (the game-logic registry finds the
// profile and the sample logic there, the trophy road's sections their type), registers the
// client data readers of "CharacterData", "TrophiesData", "TrophyRoadData", "ChestsData" and
// "MissionsData" and lets the developer switches write the profile's trophies. Called once at start-up; later calls do nothing.

namespace Game {

void RegisterProgressionModule();

}  // namespace Game
