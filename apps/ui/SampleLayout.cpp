#include "apps/ui/SampleLayout.h"

#include <memory>
#include <string>

#include "core/util/Any.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/toolkit/model/QRWButtonModel.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"

namespace UIApp {

using namespace Framework::QuorWin;

namespace {

// A record placed in the toolkit's own coordinates: X and Y put the record's centre that far
// from its parent's centre, y up; along an anchored axis the record sits on the parent's
// edge instead, moved inwards by its margin.
template <class M>
std::shared_ptr<M> Record(std::string id, float x, float y, float width, float height, std::optional<std::string> anchor) {
    auto m = std::make_shared<M>();
    m->Id = std::move(id), m->X = x, m->Y = y, m->Width = width, m->Height = height, m->Anchor = std::move(anchor);
    return m;
}

std::shared_ptr<QRWLabelModel> Label(std::string id, float x, float y, std::string text, std::optional<std::string> anchor) {
    auto m = Record<QRWLabelModel>(std::move(id), x, y, 400, 60, std::move(anchor));
    m->Text = std::move(text), m->TextSize = 32, m->TextColor = "FFFFFF";
    return m;
}

// A header band along the top edge with the title in its middle, a footer band along the
// bottom edge with the OK button in its middle, and the status label in the space between,
// 20 units in from the left edge. Every part stays on screen at any aspect: the bands
// stretch with the width, the title and button keep to the middle, the status to the left.
std::shared_ptr<QRWContainerModel> SampleWindow() {
    auto window = Record<QRWContainerModel>("Sample", 0, 0, 1334, 750, std::nullopt);
    auto header = Record<QRWContainerModel>("header", 0, 0, 1334, 120, "Top, Left, Right");
    header->Children.push_back(Label("title", 0, 0, "Cellblock", std::nullopt));
    auto footer = Record<QRWContainerModel>("footer", 0, 0, 1334, 120, "Bottom, Left, Right");
    auto ok = Record<QRWButtonModel>("ok", 0, 0, 200, 80, std::nullopt);
    ok->Text = "OK", ok->TextSize = 30;
    footer->Children.push_back(ok);
    auto status = Label("status", 0, 0, "Ready", "Left");
    status->LeftMargin = 20;
    window->Children = {header, footer, status};
    return window;
}

std::shared_ptr<QRWContainerModel> PopupWindow() {
    auto window = Record<QRWContainerModel>("SamplePopup", 0, 0, 600, 300, std::nullopt);
    window->Children.push_back(Label("message", 0, 0, "Hello", std::nullopt));
    return window;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> SampleLayout() {
    auto windows = std::make_shared<QRWWindowManager::WindowList>();
    windows->push_back(SampleWindow());
    windows->push_back(PopupWindow());
    return Framework::Data::ProtobufSerializer().Write(Framework::Any::Shared(windows));
}

}  // namespace UIApp
