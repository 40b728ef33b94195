/*
 * Keeps a single current manager and fills a scroll area on request. Awake settles which object is
 * current, and DisplayTrophyRoad gathers the sections from the trophy road data, binds them
 * together with their template and then refreshes the area.
 */
#include "game/progression/TrophyRoadDataManager.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/util/Any.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/scroll/ScrollElementInfo.h"
#include "game/progression/TrophyRoadData.h"
#include "platform/engine/Handle.h"

namespace Game {

namespace {
Engine::Handle<TrophyRoadDataManager>& Current() {
    static Engine::Handle<TrophyRoadDataManager> current;
    return current;
}
}  // namespace

TrophyRoadDataManager* TrophyRoadDataManager::Instance() { return Current().Get(); }

void TrophyRoadDataManager::Awake() {
    TrophyRoadDataManager* present = Instance();
    if (present != nullptr && present != this) {
        // Leaves before the handle is touched, so the earlier manager stays current.
        Engine::Object::Destroy(gameObject());
        return;
    }
    Current() = Engine::Handle<TrophyRoadDataManager>(this);
}

void TrophyRoadDataManager::DisplayTrophyRoad(Framework::QuorWin::QRWScrollArea& scrollArea) {
    Framework::Log::Warning("Display trophy road");
    auto info = std::make_shared<Framework::QuorWin::ScrollElementInfo>();
    info->AddTemplate(Framework::TypeOf<SectionsData>(), std::string(SectionTemplate));
    info->IsMultiLine = false;
    std::vector<Framework::Any> sections;
    // Each entry refers to the section inside the road data, not to a copy, so those sections must
    // outlive the binding's use of them. Without road data an empty list is bound and 0 is logged.
    if (TrophyRoadData* road = TrophyRoadData::Instance())
        for (SectionsData& section : road->sectionsDatas) sections.push_back(Framework::Any::Ref(&section));
    scrollArea.BindData(Framework::Any(sections), info);
    Framework::Log::Warning(std::to_string(sections.size()));
    scrollArea.RefreshScrollZoneFast();
}

}  // namespace Game
