#pragma once
// RoomView: the presentation of one room of the prison map, on the room's object of the
// level scene (placed with the level, not made by the simulation). It never writes the
// simulation.
//
// Preparing the renderers: the room copies every distinct material of its static geometry
// (the renderers under its "Statics", "Walls" and "StaticDestructibles" children) once, so
// that it can be dimmed on its own, and makes a see-through copy of each one whose source
// has a counterpart in the scene's material-pair table (GraphicsManager::matTupleDic); the
// renderers under the exterior container take the see-through counterparts of their
// materials; the flagged objects move under the room's batching root
// ("_staticBatchingRoot" + the room's name, its first child), which is then batched. The
// room is prepared once, at creation when the quality manager is initialised, else at the
// first quality change; a later quality change only applies the hiding spots' look again
// (preparing again would copy the copies and lose the see-through pairs).
//
// Following the local player: the room that holds the local player's actor is drawn at full
// saturation with its items shown; the others fade (0.5 s) to disabledSat and hide their
// items behind their outside look; outdoor rooms (editorData.isExterior) have their own
// rows. Room events of bots and remote players change nothing, nor does any while the
// developer switch useVisibility is off. SwapMat moves one renderer between the room copy
// and the see-through copy of its material, for the hiding mask.
//
// The view starts in its first update (the engine stand-in has no start hook): it finds the
// destructible views inside the room and writes saturation 1. Destroyed, it removes its four
// subscriptions (quality change, room enter, room exit, game state). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "game/flow/GameStates.h"
#include "game/views/BiDictionnary.h"
#include "game/views/WallCombinaison.h"
#include "game/views/internal/EventSubscriptions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "sim/state/Entities.h"
#include "sim/state/Events.h"
#include "sim/systems/data/RoomData.h"

namespace Game {

class RoomView final : public Engine::Behaviour {
public:
    static constexpr const char* SaturationProperty = "_Saturation";
    static constexpr const char* BatchingRootPrefix = "_staticBatchingRoot";
    static constexpr const char* StaticsName = "Statics";
    static constexpr const char* WallsName = "Walls";
    static constexpr const char* StaticDestructiblesName = "StaticDestructibles";
    static constexpr float disabledSat = 0.2f;
    static constexpr float FadeDuration = 0.5f;

    // What the level gives the room; the view reads it at its creation.
    struct Content {
        std::int32_t roomDataIndex = 0;
        Match::RoomEditorData editorData;
        Engine::Handle<Engine::GameObject> wallContainer;
        Engine::Handle<Engine::GameObject> exteriorContainer;
        std::vector<Engine::Handle<Engine::GameObject>> flaggedForStaticBatching;
    };

    RoomView() = default;
    explicit RoomView(Content content);

    // Index of this room's record in the map's room list; a simulated room is this view's
    // when its roomDataIndex equals it.
    std::int32_t roomDataIndex = 0;
    // Only isExterior is read: the room is an outdoor area.
    Match::RoomEditorData editorData;
    // The renderers whose materials the view copied.
    std::vector<Engine::Handle<Engine::Renderer>> renderers;
    // Parent of the room's wall colliders, for the level tools.
    Engine::Handle<Engine::GameObject> wallContainer;
    // What shows the room from outside: active exactly while the room's items are hidden.
    Engine::Handle<Engine::GameObject> exteriorContainer;
    // Moved under the batching root before batching.
    std::vector<Engine::Handle<Engine::GameObject>> flaggedForStaticBatching;
    // The destructible views inside the room, found at start.
    std::vector<Engine::Handle<Engine::Behaviour>> destructibles;
    // Baked wall chains of the level tools.
    std::vector<WallCombinaison> wallsCombinaison;
    // Every material copy the view made (room copies, then see-through copies); each gets
    // the saturation.
    std::vector<Engine::Handle<Engine::Material>> saturatedMats;
    // Room copy to see-through copy, both ways.
    BiDictionnary<Engine::Material*, Engine::Material*> originalAndStencilMats;
    Engine::RoutineHandle matInterpCoroutine;
    // The saturation last written into the materials.
    float renderersSat = 1;
    Engine::Handle<Engine::GameObject> staticBatchingRoot;

    // Fades the saturation to the end value in FadeDuration, replacing a running fade (the
    // fade starts from the saturation reached so far; its first frame changes nothing). The
    // flag has no effect.
    void Interp(float end, bool flag = false);
    // Writes the saturation into every material of saturatedMats, in order.
    void SetSat(float value);
    // Shows (or hides) the room's live destructible views; the exterior container the
    // other way round.
    void ShowItems(bool show);
    void ResetDestructibles();
    // Whether one of the actor's rooms, read from the current frame, is this room.
    bool ActorIsInside(const Match::Actor& actor) const;
    // Puts the renderer on the see-through copy of its room material (or back); a material
    // the table does not know is logged and kept.
    void SwapMat(Engine::Renderer& renderer, bool seeThrough);
    // At the lowest quality level the hiding spots in the room take their low look.
    void ChangeHideMaterial();
    // A change of the quality level (the name is not read).
    void OnQualityChanged(const std::string& quality);
    // Whether the renderers have been prepared.
    bool IsPrepared() const { return _prepared; }

    void OnRoomEnter(const Match::EventOnRoomEnter& e);
    void OnRoomExit(const Match::EventOnRoomExit& e);
    void OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The room event's actor when it is the local player's, and its room's record; null
    // when the event is not this view's business.
    struct RoomEvent {
        const Match::Actor* actor = nullptr;
        const Match::Room* room = nullptr;
        bool roomIsExterior = false;
    };
    RoomEvent Fetch(const Match::EntityRef& actor, const Match::EntityRef& room) const;
    bool IsThisRoom(const Match::Room& room) const { return room.Fields.roomDataIndex == roomDataIndex; }
    void PrepareRenderers();
    void CollectRenderers();
    void CopyMaterials();
    void StopFade();
    Engine::Routine InterpRoutine(float duration, float end);
    // The destructible views and hiding spots inside the room (RoomViewItems.cpp).
    void FindDestructibles();
    void ShowDestructibles(bool show);

    bool _prepared = false;
    bool _started = false;
    // Source material to room copy, in the order of the copies (saturatedMats' first part).
    std::vector<std::pair<Engine::Material*, Engine::Material*>> _roomCopies;
    Internal::EventSubscriptions _subscriptions;
    Framework::Handler<const std::string&> _onQuality;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
};

}  // namespace Game
