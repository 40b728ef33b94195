#pragma once
// The front end's element scripts in the type registry (module "Game"): once per process,
// before the menu windows are opened. A layout element whose script text is "@" and one of
// these class names gets that class as its script.

namespace Game {

void RegisterMenusModule();

}  // namespace Game
