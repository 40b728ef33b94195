#pragma once
// Describes the UI layer's types (the screen stack, the element refresher, the element
// behaviours) in the module "Calder-Framework", after the toolkit's, and hooks the screen
// monitor to the scroll contents' item windows. Called once at start-up; again changes nothing.

namespace Framework::UI {

void RegisterUIModule();

}  // namespace Framework::UI
