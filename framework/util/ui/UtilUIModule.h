#pragma once
// Hands the element function library (framework_ui, below this library) the particle
// manager's operations, after describing the UI layer's types. Called once at start-up by
// the program that links this library; again changes nothing.

namespace Framework {

void RegisterUtilUIModule();

}  // namespace Framework
