#pragma once
// Fits its element to the screen's safe area whenever the screen monitor broadcasts
// "OnScreenSizeUpdated" through the UI tree (only then: an element made after the last
// change keeps its layout until the next one), and then updates the element.
//
// With the safe area S and the working area W in layout space and the project layout size
// Lw × Lh: the element's place is its record's plus S's centre (y + 4), its anchoring is
// cleared, its width becomes (Lh / S.height × S.width) × (record width / Lw), its scale
// S.height / Lh × the record's scales, and when the layout's reference aspect is wider
// than S its local scale adapter becomes S's aspect / the reference. Unless noClipping, the
// element gets a panel (the normal windows' panel depths are refreshed when one is added)
// that clips softly to (0, 0, Lh / S.height × S.width, W.height) when W and S differ, and
// not at all when they are equal. Nothing happens while the safe area is the whole screen.

#include <string_view>

#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"

namespace Framework::UI {

class MatchSafeArea : public QuorWin::QRWAbstractBehaviour {
public:
    bool noClipping = false;

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<MatchSafeArea>();
        copy->noClipping = noClipping;
        return copy;
    }
    static void Reflect(TypeBuilder<MatchSafeArea>& t);

    void OnCreated() override {}
    void DoUpdate();
    bool ReceiveMessage(std::string_view message) override;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::MatchSafeArea)
