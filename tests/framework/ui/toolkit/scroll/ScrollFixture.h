#pragma once
// Scroll areas over the element fixture: a manual clock for frames, the main-thread runner
// made anew, registered template windows ("Row": one 300 x 100 leaf), and builders of areas
// laid out once inside a 1000 x 600 window.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Loom.h"
#include "core/util/Any.h"
#include "core/util/TypeRegistry.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/scroll/QRWScrollContent.h"
#include "framework/util/Invoker.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/Tweens.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

namespace ScrollTesting {

using namespace Framework::QuorWin;
using Framework::Any;
using ElementTesting::Box;
using ElementTesting::Leaf;

// Data of the tests, bound by shared pointer so that identity is the object's: rows, rows
// of a class derived from them, and notes.
struct Row {
    Row() = default;
    explicit Row(int v) : value(v) {}
    virtual ~Row() = default;
    int value = 0;
    static void Reflect(Framework::TypeBuilder<Row>& t) { t.Name("ScrollTests", "Row").Constructor<>(); }
};
struct SpecialRow : Row {
    static void Reflect(Framework::TypeBuilder<SpecialRow>& t) {
        t.Name("ScrollTests", "SpecialRow").Base<Row>().Constructor<>();
    }
};
struct Note {
    static void Reflect(Framework::TypeBuilder<Note>& t) { t.Name("ScrollTests", "Note").Constructor<>(); }
};

inline void RegisterTestTypes() {
    static const bool registered = [] {
        Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("ScrollTests");
        Framework::AddType<Row>(m);
        Framework::AddType<SpecialRow>(m);
        Framework::AddType<Note>(m);
        return true;
    }();
    (void)registered;
}

inline std::shared_ptr<QRWScrollAreaModel> AreaModel(float w, float h, QRWScrollMovement movement,
                                                     std::vector<std::shared_ptr<QRWElementModel>> children = {}) {
    auto m = std::make_shared<QRWScrollAreaModel>();
    m->Id = "list", m->Width = w, m->Height = h;
    m->ScrollMovement = movement;
    m->Children = std::move(children);
    return m;
}

class ScrollFixture : public ElementTesting::ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        RegisterTestTypes();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Loom::Reset();
        QRWScrollContent::OnContainerWindowBuilt = nullptr;
        RegisterWindow(Box("Row", {Leaf("row", 0, 0, 300, 100)}, 300, 100));
    }
    void TearDown() override {
        QRWScrollContent::OnContainerWindowBuilt = nullptr;
        Framework::Game::Invoker::Reset();
        Loom::Reset();
        ElementFixture::TearDown();
    }

    void RegisterWindow(const std::shared_ptr<QRWContainerModel>& model) {
        QRWWindowManager::Instance()->RegisterWindow({model}, "UI/ScrollTest.protoqrw");
    }
    // An area built from the record inside a new window, laid out once.
    std::shared_ptr<QRWScrollArea> Build(const std::shared_ptr<QRWScrollAreaModel>& model) {
        window = ElementTesting::Window(Box("w"));
        auto built = std::dynamic_pointer_cast<QRWScrollArea>(window->AddChild(model));
        built->Update();
        return built;
    }
    // Rows bound by shared pointer, each its own object.
    static std::vector<Any> Rows(int count) {
        std::vector<Any> data;
        for (int i = 0; i < count; ++i) data.emplace_back(std::make_shared<Row>(i));
        return data;
    }
    // A vertical 300 x 300 area showing `count` rows of the "Row" window at once.
    std::shared_ptr<QRWScrollArea> BoundList(int count, std::shared_ptr<ScrollElementInfo> info = nullptr) {
        auto built = Build(AreaModel(300, 300, QRWScrollMovement::Vertical));
        built->Content()->DisplayDelay = 0;
        if (!info) {
            info = std::make_shared<ScrollElementInfo>();
            info->AddTemplate(Framework::TypeOf<Row>(), "Row");
        }
        data = Rows(count);
        built->BindData(Any(data), info);
        return built;
    }
    void Step(double seconds = 1.0 / 60) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    void Steps(int frames, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) Step(seconds);
    }
    static std::vector<int> VisibleIndexes(const QRWScrollContent& content) {
        std::vector<int> out;
        for (const QRWScrollItem* item : content.VisibleItems()) out.push_back(item->Index);
        return out;
    }
    static float ClipY(const QRWScrollArea& area) { return area.Panel()->clipOffset().y; }
    static float PositionY(const QRWScrollArea& area) { return area.SceneObject()->transform()->localPosition().y; }

    std::shared_ptr<Engine::ManualClock> clock;
    std::vector<Any> data;
};

}  // namespace ScrollTesting
