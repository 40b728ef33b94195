/*
 * Presents one room according to where the local player's actor is: its materials fade between
 * full saturation and disabledSat, and its outside look is shown when its items are hidden. Awake
 * subscribes to quality, room and game state events; the first quality notice gives the room its
 * own material copies, on which the saturation changes work. Room events pass through Fetch, which
 * drops those that do not concern the local player, and OnRoomEnter and OnRoomExit then choose
 * fade and visibility. Fades and resets share renderersSat and matInterpCoroutine, so a running
 * fade is stopped before another value is set.
 */
#include "game/views/RoomView.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "framework/diagnostics/quality/GraphicsManager.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/util/EngineHelper.h"
#include "game/flow/GameManager.h"
#include "game/common/Options.h"
#include "game/views/SaturationFade.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticBatchingUtility.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Game {

using Framework::Diagnostics::GraphicsManager;
using Framework::Diagnostics::QualitySettingsManager;

// Taken in the constructor, so the containers and the batching list are in place before Awake can
// prepare the renderers from them.
RoomView::RoomView(Content content)
    : roomDataIndex(content.roomDataIndex),
      editorData(std::move(content.editorData)),
      wallContainer(content.wallContainer),
      exteriorContainer(content.exteriorContainer),
      flaggedForStaticBatching(std::move(content.flaggedForStaticBatching)) {}

void RoomView::Awake() {
    Engine::GameObject* root = Engine::GameObject::Create(std::string(BatchingRootPrefix) + gameObject()->name());
    root->SetParent(gameObject());
    root->transform()->SetSiblingIndex(0);
    Framework::EngineHelper::Reset(root->transform());
    staticBatchingRoot = Engine::Handle<Engine::GameObject>(root);

    // The events do not belong to the view, so the lambdas hold a handle and look the view up at
    // each call instead of capturing this.
    const Engine::Handle<RoomView> self(this);
    _onQuality = QualitySettingsManager::onQualityChanged.Add([self](const std::string& quality) {
        if (RoomView* view = self.Get()) view->OnQualityChanged(quality);
    });
    _subscriptions.Add(this, &RoomView::OnRoomEnter);
    _subscriptions.Add(this, &RoomView::OnRoomExit);
    _onGameState = GameManager::onGameStateChanged().Add([self](GAMESTATES state, GAMESTATES_INFO info) {
        if (RoomView* view = self.Get()) view->OnGameStateChanged(state, info);
    });
    // A quality manager that was ready before this view existed may not raise its event again, so
    // the handler is run directly; it ignores its argument.
    if (QualitySettingsManager::isInitialized) OnQualityChanged(std::string());
}

void RoomView::Update() {
    if (_started) return;
    _started = true;
    FindDestructibles();
    // renderersSat and the materials are set together, so that the recorded value matches what is
    // on screen when the next fade begins.
    renderersSat = 1;
    SetSat(1);
}

void RoomView::OnDestroy() {
    QualitySettingsManager::onQualityChanged.Remove(_onQuality);
    _subscriptions.Clear();
    GameManager::onGameStateChanged().Remove(_onGameState);
}

// ---- Preparing the renderers ----

void RoomView::OnQualityChanged(const std::string&) {
    ChangeHideMaterial();
    // The copies are made from the level's own materials, once: a second run would copy the
    // room copies and find no see-through counterpart for them.
    if (!_prepared) PrepareRenderers();
}

void RoomView::PrepareRenderers() {
    _prepared = true;
    Engine::GameObject* root = staticBatchingRoot.Get();
    for (const Engine::Handle<Engine::GameObject>& flagged : flaggedForStaticBatching)
        if (Engine::GameObject* object = flagged.Get(); object != nullptr && root != nullptr)
            object->transform()->SetParent(root->transform());
    // The order matters: this fills the list CopyMaterials walks, and CopyMaterials fills
    // _roomCopies, from which the see-through pairs are made below.
    CollectRenderers();
    CopyMaterials();
    if (Engine::GameObject* container = exteriorContainer.Get()) {
        // The outside look takes the manager's variant itself and not a room copy, so SetSat does
        // not reach it through saturatedMats.
        for (Engine::Renderer* renderer : container->GetComponentsInChildren<Engine::Renderer>()) {
            if (Engine::Material* seeThrough = GraphicsManager::StencilVariantOf(renderer->sharedMaterial()))
                renderer->SetSharedMaterial(seeThrough);
            else
                Framework::Log::Warning("RoomView {0}: the outside look {1} has no see-through material", gameObject()->name(),
                             renderer->gameObject()->name());
        }
    }
    // The variant is looked up by the level's material but paired with the room's copy, because
    // the copy is what the renderers carry when SwapMat looks them up. A material without a
    // variant gets no pair, and SwapMat then reports the renderer and leaves it unchanged.
    for (const auto& [source, copy] : _roomCopies) {
        const Engine::Material* counterpart = GraphicsManager::StencilVariantOf(source);
        if (counterpart == nullptr) continue;
        auto* seeThrough = Engine::AssetObject::Create<Engine::Material>(*counterpart);
        // The see-through copy follows the room's saturation too, so swapping a renderer does not
        // change how saturated it looks.
        saturatedMats.emplace_back(seeThrough);
        originalAndStencilMats.Add(copy, seeThrough);
    }
    // Combining comes last, once the flagged objects hang under the root and the collected
    // renderers carry their room copies.
    Engine::StaticBatchingUtility::Combine(root);
}

void RoomView::CollectRenderers() {
    for (const char* name : {StaticsName, WallsName, StaticDestructiblesName}) {
        const Engine::Transform* child = Framework::EngineHelper::FindChildRecursively(transform(), name);
        if (child == nullptr) continue;
        for (Engine::Renderer* renderer : child->gameObject()->GetComponentsInChildren<Engine::Renderer>())
            renderers.emplace_back(renderer);
    }
}

void RoomView::CopyMaterials() {
    for (const Engine::Handle<Engine::Renderer>& entry : renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (renderer == nullptr) {
            Engine::Debug::Log("renderer null in " + gameObject()->name(), gameObject());
            continue;
        }
        Engine::Material* source = renderer->sharedMaterial();
        // Renderers that shared a material go on sharing one: with brick, brick and glass, the
        // first brick makes a copy, the second finds it here, and glass makes another, two copies
        // in all.
        const auto known = std::find_if(_roomCopies.begin(), _roomCopies.end(),
                                        [source](const auto& pair) { return pair.first == source; });
        if (known != _roomCopies.end()) {
            renderer->SetSharedMaterial(known->second);
            continue;
        }
        // Null is never entered in _roomCopies, so the search above cannot match it and the
        // renderer stays as it is.
        if (source == nullptr) continue;
        auto* copy = Engine::AssetObject::Create<Engine::Material>(*source);
        saturatedMats.emplace_back(copy);
        _roomCopies.emplace_back(source, copy);
        renderer->SetSharedMaterial(copy);
    }
}

// ---- Saturation ----

void RoomView::SetSat(float value) {
    // Writes the materials only; code that jumps to a value, as Update and OnGameStateChanged do,
    // sets renderersSat as well.
    for (const Engine::Handle<Engine::Material>& entry : saturatedMats)
        if (Engine::Material* material = entry.Get()) material->SetFloat(SaturationProperty, value);
}

void RoomView::StopFade() {
    if (!matInterpCoroutine.IsNone()) StopCoroutine(matInterpCoroutine);
    matInterpCoroutine = {};
}

void RoomView::Interp(float end, bool) {
    // Two fades running at once would write different values to the same materials.
    StopFade();
    matInterpCoroutine = StartCoroutine(InterpRoutine(FadeDuration, end));
}

Engine::Routine RoomView::InterpRoutine(float duration, float end) {
    co_await FadeSaturation(renderersSat, duration, end, [this](float value) { SetSat(value); });
    // A finished fade clears its own handle, so StopFade does not try to stop a routine that has
    // ended.
    matInterpCoroutine = {};
}

// ---- Items and materials ----

void RoomView::ShowItems(bool show) {
    ShowDestructibles(show);
    if (Engine::GameObject* container = exteriorContainer.Get()) container->SetActive(!show);
}

void RoomView::SwapMat(Engine::Renderer& renderer, bool seeThrough) {
    Engine::Material* current = renderer.sharedMaterial();
    // The forward direction leads from a room copy to its see-through copy, the reverse one back.
    // A renderer already in the wanted state is therefore not found and ends in the error below.
    const bool known = seeThrough ? originalAndStencilMats.Forward().Contains(current)
                                  : originalAndStencilMats.Reverse().Contains(current);
    if (!known) {
        Framework::Log::Error("Error in swap mat with : " + renderer.gameObject()->name() + (seeThrough ? "True" : "False"));
        return;
    }
    renderer.SetSharedMaterial(seeThrough ? originalAndStencilMats.Forward()[current]
                                          : originalAndStencilMats.Reverse()[current]);
}

// ---- The local player's room ----

bool RoomView::ActorIsInside(const Match::Actor& actor) const {
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr) return false;
    // An actor can be listed in several rooms at once, so one matching slot is enough and empty
    // slots are passed over.
    for (int32_t slot = 0; slot < Match::ActorFields::roomsSize; ++slot) {
        const Match::EntityRef& ref = *actor.Fields.rooms(slot);
        if (ref == Match::EntityRef::None) continue;
        const Match::Room* room = frame->GetRoom(Match::EntityRefRoom(ref));
        if (room != nullptr && IsThisRoom(*room)) return true;
    }
    return false;
}

RoomView::RoomEvent RoomView::Fetch(const Match::EntityRef& actorRef, const Match::EntityRef& roomRef) const {
    RoomEvent event;
    Match::Frame* frame = ViewFrame();
    const Lockstep::Runner* runner = Lockstep::Runner::Default();
    if (frame == nullptr || runner == nullptr || !Options::Instance()->useVisibility) return event;
    const Match::Actor* actor = frame->GetActor(Match::EntityRefActor(actorRef));
    if (actor == nullptr || !runner->IsLocal(actor->Fields.player.Player())) return event;
    const Match::Room* room = frame->GetRoom(Match::EntityRefRoom(roomRef));
    const Match::ZudiduMapData* map = Match::ZudiduUtils::GetMap(*frame);
    if (room == nullptr || map == nullptr) return event;
    const int32_t index = room->Fields.roomDataIndex;
    // With four rooms, 0 to 3 pass while -1 and 4 are logged and dropped. The sign is tested
    // before the cast, which would turn -1 into a huge value.
    if (index < 0 || static_cast<std::size_t>(index) >= map->roomsData.size()) {
        Framework::Log::Error("RoomView: room data index {0} is not a room of the map", index);
        return event;
    }
    // The actor is filled in only after every check has passed, so the handlers need to test no
    // more than event.actor.
    event.actor = actor;
    event.room = room;
    event.roomIsExterior = map->roomsData[static_cast<std::size_t>(index)].editorData.isExterior;
    return event;
}

void RoomView::OnRoomEnter(const Match::EventOnRoomEnter& e) {
    const RoomEvent event = Fetch(e.actor(), e.room());
    if (event.actor == nullptr) return;
    const bool exterior = editorData.isExterior;
    if (IsThisRoom(*event.room)) {
        Interp(1);
        ShowItems(true);
    } else if (event.roomIsExterior) {
        // The player went into an exterior room other than this one: every room returns to full
        // saturation, but only exterior ones show their items.
        Interp(1);
        ShowItems(exterior);
    } else if (exterior) {
        // The player went indoors, so an exterior room hides its items and keeps its saturation.
        ShowItems(false);
    } else if (ActorIsInside(*event.actor)) {
        // The player entered a neighbouring room while still listed in this one, so this room
        // stays visible and no fade is started.
        ShowItems(true);
    } else {
        Interp(disabledSat);
        ShowItems(false);
    }
}

void RoomView::OnRoomExit(const Match::EventOnRoomExit& e) {
    const RoomEvent event = Fetch(e.actor(), e.room());
    if (event.actor == nullptr) return;
    const bool exterior = editorData.isExterior;
    const bool outside = event.actor->Fields.isInExterior;
    if (IsThisRoom(*event.room)) {
        if (exterior) {
            // Leaving one exterior room for another keeps the items shown, since isInExterior
            // still holds.
            ShowItems(outside);
        } else if (outside) {
            // Gone outside: the items are hidden, but the room is not faded to disabledSat, which
            // is kept for a player who is indoors elsewhere.
            ShowItems(false);
        } else {
            Interp(disabledSat);
            ShowItems(false);
        }
        return;
    }
    // Another room was left. When the player steps from A to B, B's view finds the actor inside
    // and changes nothing, while a third indoor room C fades to disabledSat.
    if (!exterior) {
        if (outside)
            Interp(1);
        else if (!ActorIsInside(*event.actor))
            Interp(disabledSat);
    }
    if (event.roomIsExterior && exterior) ShowItems(outside);
}

void RoomView::OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO) {
    if (state == GAMESTATES::GAME_OVER) {
        ResetDestructibles();
    } else if (state == GAMESTATES::MATCHMAKING && Options::Instance()->useVisibility && !editorData.isExterior) {
        // A fade still running would overwrite the saturation set here on its next step.
        StopFade();
        renderersSat = 1;
        SetSat(1);
        ShowItems(false);
    }
}

}  // namespace Game
