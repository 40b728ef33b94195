#pragma once
// A scene object that shows the trophy road's sections in a scroll area. The first one
// created is Instance; one created while another exists destroys its own scene object.
// Nothing in the game calls DisplayTrophyRoad (the trophy road window builds its sections
// itself); it stays for scenes that bind it. Main thread only.

#include "platform/engine/Behaviour.h"

namespace Framework::QuorWin {
class QRWScrollArea;
}

namespace Game {

class TrophyRoadDataManager final : public Engine::Behaviour {
public:
    static constexpr const char* SectionTemplate = "TrophyRoadSection";

    // The live manager; null when there is none.
    static TrophyRoadDataManager* Instance();

    // Logs the warning "Display trophy road", binds every section of the trophy road data
    // to the area, one line, each shown by the window "TrophyRoadSection" (which must be
    // registered), logs the count of sections as a warning and refreshes the area.
    void DisplayTrophyRoad(Framework::QuorWin::QRWScrollArea& scrollArea);

protected:
    void Awake() override;
};

}  // namespace Game
