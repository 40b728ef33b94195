#pragma once
// The element function library over registered windows: "Row" (a 300 x 100 leaf), "Panel"
// (a 200 x 80 container with the leaf "cell"), and builders of containers and scroll areas
// inside a 1000 x 600 window; containers' scripts get their events.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "tests/framework/ui/utils/UIUtilsFixture.h"

namespace UIUtilsTesting {

using ElementTesting::Box;
using ElementTesting::Leaf;
using Framework::Any;

class UIUtilsCreationFixture : public UIUtilsFixture {
protected:
    void SetUp() override {
        UIUtilsFixture::SetUp();
        using Framework::TypeOf;
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWContainer>(), TypeOf<QRWContainerModel>(), TypeOf<QRWContainer>());
        RegisterWindow(Box("Row", {Leaf("row", 0, 0, 300, 100)}));
        RegisterWindow(Box("Panel", {Box("panel", {Leaf("cell", 0, 0, 20, 20)}, 200, 80)}));
        window = ElementTesting::Window(Box("w"));
    }

    static void RegisterWindow(const std::shared_ptr<QRWContainerModel>& model) {
        QRWWindowManager::Instance()->RegisterWindow({model}, "UI/UIUtilsTest.protoqrw");
    }
    // A container of the window, laid out once.
    std::shared_ptr<QRWContainer> Container(const std::string& id = "box", float w = 400, float h = 200,
                                            std::vector<std::shared_ptr<QRWElementModel>> children = {}) {
        auto c = std::dynamic_pointer_cast<QRWContainer>(window->AddChild(Box(id, std::move(children), w, h)));
        c->Update();
        return c;
    }
    std::shared_ptr<QRWScrollArea> Area(float w, float h, QRWScrollMovement movement) {
        auto m = std::make_shared<QRWScrollAreaModel>();
        m->Id = "list", m->Width = w, m->Height = h, m->ScrollMovement = movement;
        auto area = std::dynamic_pointer_cast<QRWScrollArea>(window->AddChild(m));
        area->Update();
        return area;
    }
    static std::vector<std::string> Ids(const QRWContainer& c) {
        std::vector<std::string> ids;
        for (const auto& child : c.Children()) ids.push_back(child->Id().value_or("-"));
        return ids;
    }
};

}  // namespace UIUtilsTesting
