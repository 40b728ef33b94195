#pragma once
// The element templates the toolkit itself provides, registered in the engine's packaged
// resources under "GUI/Prefabs/": "QuorWin_Area" (an object with one widget), the template
// of every element class without one of its own; "QuorWin_Label" (an object with one label
// widget); "QuorWin_Button" (an object with a widget and a button component, and the child
// object "QuorWin_Label" with the caption's label widget); "QuorWin_ScrollArea" (an object
// with a panel and a scroll view); "QuorWin_ScrollBar" (an object with a scroll-bar component
// and the child object "Foreground" with the thumb's widget); and the UI root template
// "Utils/Prefabs/UIRoot" (an object with the UI root component and the child "Camera" with
// an orthographic camera and the kit's event camera). Called at UI start-up, after the
// engine runtime exists (and again after a runtime reset); a template already registered
// and alive is kept.

namespace Framework::QuorWin {

class DefaultElementTemplates {
public:
    static constexpr const char* UIRootDirectory = "Utils/Prefabs";
    static constexpr const char* UIRootPath = "Utils/Prefabs/UIRoot";

    static void Register();
};

}  // namespace Framework::QuorWin
