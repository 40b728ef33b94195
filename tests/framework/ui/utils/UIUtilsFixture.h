#pragma once
// The element function library over labels and buttons in a window, with the UI layer's
// types described (window scripts reach the library by name).

#include <memory>

#include "framework/script/program/ProgramModule.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWImageModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"
#include "framework/ui/toolkit/widgets/QRWEditText.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/utils/UIUtils.h"
#include "tests/framework/ui/toolkit/widgets/WidgetFixture.h"

namespace UIUtilsTesting {

using namespace Framework::QuorWin;
using Framework::UI::UIUtils;

class UIUtilsFixture : public WidgetTesting::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        using Framework::TypeOf;
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWEditText>(), TypeOf<QRWEditTextModel>(), TypeOf<QRWContainer>());
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWProgressBar>(), TypeOf<QRWProgressBarModel>(),
                                              TypeOf<QRWContainer>());
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWImage>(), TypeOf<QRWImageModel>(), TypeOf<QRWContainer>());
    }
    // A 100 x 100 image and a 300 x 20 progress bar, each a child of a new window.
    std::shared_ptr<QRWImage> Image() {
        auto m = std::make_shared<QRWImageModel>();
        m->Id = "image", m->Width = 100, m->Height = 100;
        return std::dynamic_pointer_cast<QRWImage>(Child(m));
    }
    std::shared_ptr<QRWProgressBar> Bar() {
        auto m = std::make_shared<QRWProgressBarModel>();
        m->Id = "bar", m->Width = 300, m->Height = 20;
        return std::dynamic_pointer_cast<QRWProgressBar>(Child(m));
    }
    std::shared_ptr<QRWEditText> Edit() {
        auto m = std::make_shared<QRWEditTextModel>();
        m->Id = "field", m->Width = 300, m->Height = 60, m->PlaceHolder = "hint";
        return std::dynamic_pointer_cast<QRWEditText>(Child(m));
    }
    // A plain element of the given size and anchoring, a child of a new window.
    std::shared_ptr<QRWElement> Area(AnchorBitfield anchor = AnchorBitfield::None, float w = 100, float h = 40) {
        auto e = Child(ElementTesting::Leaf("area", 0, 0, w, h));
        e->Anchor = anchor;
        return e;
    }
};

}  // namespace UIUtilsTesting
