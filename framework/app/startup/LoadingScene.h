#pragma once
// A scene shown while another loads, with three events raised by its own class: Initialized,
// Show and Hide (without listeners nothing happens).

#include "core/HandlerList.h"
#include "framework/app/startup/BaseScene.h"

namespace Framework::SceneManagement {

class LoadingScene : public BaseScene {
public:
    HandlerList<> Initialized;
    HandlerList<> Show;
    HandlerList<> Hide;

    static void Reflect(TypeBuilder<LoadingScene>& t) {
        t.Name("Framework.SceneManagement", "LoadingScene").Base<BaseScene>();
    }

protected:
    void OnInitialized() { Initialized.Raise(); }
    void OnShow() { Show.Raise(); }
    void OnHide() { Hide.Raise(); }
};

}  // namespace Framework::SceneManagement
