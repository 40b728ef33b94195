#pragma once
// The element templates the toolkit itself provides, registered in the engine's packaged
// resources under "GUI/Prefabs/": "QuorWin_Area" (an object with one widget), the template
// of every element class without one of its own; "QuorWin_Label" (an object with one label
// widget); "QuorWin_Button" (an object with a widget and a button component, and the child
// object "QuorWin_Label" with the caption's label widget). Called at UI start-up, after the
// engine runtime exists (and again after a runtime reset); a template already registered
// and alive is kept.

namespace Framework::QuorWin {

class DefaultElementTemplates {
public:
    static void Register();
};

}  // namespace Framework::QuorWin
