#pragma once
// Building blocks of the game's window layouts written from code (GameWindowFiles and the
// layout files of each front-end window): element records by position and size, labels with
// their text, and full-screen windows.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"

namespace Game::WindowModels {

using ElementList = std::vector<std::shared_ptr<Framework::QuorWin::QRWElementModel>>;

// An element of the given model at (x, y) of the given size, in the toolkit's own
// coordinates: (x, y) is the element's centre measured from its parent's centre, x to the
// right and y upwards: (0, 0) centres it, and an element 100 high whose top edge lies 20
// below the top of a parent 750 high has y = 375 - 20 - 50 = 305. A scripted element
// carries "@" + its class, the element's place in its layout (UI_<layout>_<window>_<path>).
template <class Model>
std::shared_ptr<Model> WindowElement(std::string id, float x, float y, float width, float height,
                                     std::optional<std::string> scriptClass = std::nullopt, ElementList children = {}) {
    auto m = std::make_shared<Model>();
    m->Id = std::move(id);
    m->X = x, m->Y = y, m->Width = width, m->Height = height;
    if (scriptClass) m->Script = "@" + *scriptClass;
    m->Children = std::move(children);
    return m;
}

inline std::shared_ptr<Framework::QuorWin::QRWLabelModel> WindowLabel(std::string id, float x, float y, float width,
                                                                      float height, std::string text,
                                                                      std::optional<std::string> scriptClass = std::nullopt) {
    auto m = WindowElement<Framework::QuorWin::QRWLabelModel>(std::move(id), x, y, width, height, std::move(scriptClass));
    m->Text = std::move(text);
    return m;
}

// A window of the full screen.
inline std::shared_ptr<Framework::QuorWin::QRWContainerModel> WindowOf(std::string id, ElementList children) {
    return WindowElement<Framework::QuorWin::QRWContainerModel>(std::move(id), 0, 0, 1334, 750, std::nullopt,
                                                                std::move(children));
}

}  // namespace Game::WindowModels
