// The actor view's visibility handlers on a headless match: hiding places, bushes (who sees
// an actor in a bush, the local player's own tint and its reset), rooms entered and left by
// the local player or by another actor (with the exterior rule, the win rule and the room
// statistic), and the room test between two actors. The tests place the actors in rooms by
// editing the frame and raise the events themselves; the simulation does not run meanwhile.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "game/progression/UserData.h"
#include "game/views/ActorView.h"
#include "sim/systems/data/ActorData.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

using Game::ActorView;

// The fixture starts a match, collects the local view, the remote inmates' views and the active
// rooms, and puts every actor in a known neutral state. A test then sets the frame state with
// Place or Outside, sets the starting flags with Flags, and raises one event through the Enter and
// Exit helpers. That order matters, because the helpers raise the event and change no frame data,
// so a handler finds whatever the test wrote beforehand. The result is read from the view's logic
// flags, its combined visible flag, its container and its tint.
class ActorViewVisibilityTest : public ViewsTesting::ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so without this
        // check the setup would go on with a match that may not exist.
        if (HasFatalFailure()) return;
        Start();
        Frames(6, 0.25);  // the spawn protection flashes are over
        local = Local();
        ASSERT_NE(local, nullptr);
        for (ActorView* view : Views())
            if (!view->isLocal && view->Actor()->Fields.actorType == Match::ACTOR_TYPE::INMATE) others.push_back(view);
        // The tests index others[0] to others[2] without checking, so fewer than three remote
        // inmates must stop here.
        ASSERT_GE(others.size(), 3u);
        // The loop walks the whole capacity and keeps the slots flagged Active, since unused slots
        // are stored beside the used ones.
        for (int32_t i = 0; i < Match::KindTraits<Match::Room>::Capacity; ++i) {
            Match::Room* room = Frame().Entities()->Room(i);
            if (room->_entity.Has(Match::EntityFlags::Active)) rooms.push_back(room);
        }
        ASSERT_GE(rooms.size(), 3u);
        hall = rooms[0];
        cell = rooms[1];
        yard = rooms[2];
        // Every actor of the tests starts inside, in no room, seen and in no bush.
        for (ActorView* view : Views()) Place(view, {});
        for (ActorView* view : Views()) Flags(view, true);
        // The statistic is static data shared by the whole process. With -1 as the starting value,
        // a test can tell "not written" from a real room index.
        Stats().roomID = -1;
    }

    static Game::EndOfGameInfo& Stats() { return Game::UserData::EOGinfo; }

    // The actor inside exactly the rooms given (each room lists him), out of the exterior.
    void Place(ActorView* view, std::initializer_list<Match::Room*> in) {
        Match::Actor& actor = *view->Actor();
        const Match::EntityRef ref = actor.EntityRef();
        // The actor is first taken out of every collected room, so a test can call Place again for
        // each case without an old room still listing him. The scan does not stop at the first
        // match, so a double entry goes too.
        for (Match::Room* room : rooms)
            for (int32_t slot = 0; slot < Match::RoomFields::playersSize; ++slot)
                if (*room->Fields.players(slot) == ref) *room->Fields.players(slot) = Match::EntityRef::None;
        for (int32_t slot = 0; slot < Match::ActorFields::roomsSize; ++slot) *actor.Fields.rooms(slot) = Match::EntityRef::None;
        actor.Fields.isInExterior = false;
        int32_t next = 0;
        for (Match::Room* room : in) {
            *actor.Fields.rooms(next++) = room->EntityRef();
            // He takes the first free slot, and the break keeps him from filling the others as
            // well. A room with no free slot would leave him unlisted without any error.
            for (int32_t slot = 0; slot < Match::RoomFields::playersSize; ++slot)
                if (*room->Fields.players(slot) == Match::EntityRef::None) {
                    *room->Fields.players(slot) = ref;
                    break;
                }
        }
    }
    void Outside(ActorView* view) {
        Place(view, {});
        // The flag is set after Place, which clears it; the other way round the actor would end up
        // inside.
        view->Actor()->Fields.isInExterior = true;
    }
    // With the hiding and bush flags both true, the room flag given here decides the result.
    // SwitchVisibility must follow the writes, because visible is a combined state that plain
    // writes to the three flags do not refresh.
    static void Flags(ActorView* view, bool room) {
        view->roomLogicVisibility = room;
        view->hideLogicVisibility = true;
        view->bushLogicVisibility = true;
        view->SwitchVisibility();
    }
    static Match::EntityRef Ref(ActorView* view) { return view->Actor()->EntityRef(); }

    // The room lists are not touched here, so Place must already have put the actor in the room he
    // is said to enter.
    static void Enter(ActorView* who, Match::Room* room) {
        Match::EventOnRoomEnter e;
        e._actor = Ref(who);
        e._room = room->EntityRef();
        Match::EventOnRoomEnter::OnRaised.Invoke(e);
    }
    // The actor's lists must already show the state after the exit, since this raises the event
    // alone.
    static void Exit(ActorView* who, Match::Room* room) {
        Match::EventOnRoomExit e;
        e._actor = Ref(who);
        e._room = room->EntityRef();
        Match::EventOnRoomExit::OnRaised.Invoke(e);
    }
    static void EnterBush(ActorView* who) {
        Match::EventOnActorEnterInBush e;
        e._actor = Ref(who);
        Match::EventOnActorEnterInBush::OnRaised.Invoke(e);
    }
    static void ExitBush(ActorView* who) {
        Match::EventOnActorExitABush e;
        e._actor = Ref(who);
        Match::EventOnActorExitABush::OnRaised.Invoke(e);
    }
    // The hide colour the character is drawn with (white, no tint, when its block has none).
    static Engine::Color Tint(ActorView* view) {
        const Engine::MaterialPropertyBlock& block = view->characterMesh->propertyBlock();
        return block.HasProperty(ActorView::HideColorProperty) ? block.GetColor(ActorView::HideColorProperty)
                                                               : Engine::Color::white();
    }

    ActorView* local = nullptr;
    std::vector<ActorView*> others;
    std::vector<Match::Room*> rooms;
    Match::Room* hall = nullptr;
    Match::Room* cell = nullptr;
    Match::Room* yard = nullptr;
};

// The hiding flag has to go down and up with the two events, and the combined flag and the
// container's active state have to follow it.
TEST_F(ActorViewVisibilityTest, AnActorInAHidingPlaceIsHiddenUntilHeLeavesIt) {
    ActorView* hider = others[0];
    ActorView* bystander = others[1];
    const Match::EntityRef place{0, 2, Match::EntityTypes::DynamicDestructible};
    hider->Actor()->Fields.hiddingPlace = place;
    // The bystander gets the same place, so a view that matched the event by place instead of by
    // actor would hide him and fail the check below.
    bystander->Actor()->Fields.hiddingPlace = place;

    Match::EventOnActorHidden hidden;
    hidden._actor = Ref(hider);
    hidden._destructible = place;
    Match::EventOnActorHidden::OnRaised.Invoke(hidden);
    EXPECT_FALSE(hider->hideLogicVisibility);
    EXPECT_FALSE(hider->visible);
    EXPECT_FALSE(hider->characterContainer->activeSelf());
    EXPECT_TRUE(bystander->visible) << "only the hiding actor's own view hears the event";

    // The place is cleared before the event, so a handler reading the actor's state finds him
    // already out.
    hider->Actor()->Fields.hiddingPlace = Match::EntityRef::None;
    Match::EventOnActorUnhidden unhidden;
    unhidden._actor = Ref(hider);
    Match::EventOnActorUnhidden::OnRaised.Invoke(unhidden);
    EXPECT_TRUE(hider->hideLogicVisibility);
    EXPECT_TRUE(hider->visible);
    EXPECT_TRUE(hider->characterContainer->activeSelf());
}

TEST_F(ActorViewVisibilityTest, AnActorEnteringABushIsSeenOnlyByALocalPlayerInABushWithinReach) {
    ActorView* other = others[0];
    Match::Actor* me = local->Actor();
    // The reach comes from the data of the actor being looked at, not from the local player's.
    const Lockstep::FP reach = other->Actor()->Fields.actorData(Frame())->distanceOfViewInBush;
    // The first case puts both actors on one spot and still expects hidden, so nearness does not
    // help a local player outside a bush. The last two pin the limit: a distance equal to the
    // reach is seen, and 256 raw fixed-point units more is not.
    const struct {
        const char* name;
        bool localInBush;
        Lockstep::FP offset;
        bool visible;
    } cases[] = {
        {"local outside, side by side", false, Lockstep::FP::Zero, false},
        {"local outside, far", false, Lockstep::FP::FromInt(200), false},
        {"local in a bush, at reach", true, reach, true},
        {"local in a bush, past reach", true, reach + Lockstep::FP::FromRaw(1 << 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This undoes the bush entry of the previous case, and the assertion after it makes sure
        // each case starts from a visible actor.
        ExitBush(other);
        ASSERT_TRUE(other->visible);
        // The field is written without raising an event for the local player, which is why his own
        // isInABush is still false at the end of the case.
        me->Fields.hideInBush = c.localInBush;
        // The offset lies along one axis, so the distance between the two actors is exactly the
        // offset.
        other->Actor()->Transform2D.Position = me->Transform2D.Position + Lockstep::FPVector2(c.offset, Lockstep::FP::Zero);
        // Counted after ExitBush, so that changes made by the reset are not charged to the entry.
        const int blockChanges = other->characterMesh->propertyBlockChanges();
        EnterBush(other);
        EXPECT_TRUE(other->isInABush);
        EXPECT_EQ(other->bushLogicVisibility, c.visible);
        EXPECT_EQ(other->visible, c.visible);
        EXPECT_EQ(other->characterContainer->activeSelf(), c.visible);
        // The count catches a write that the colour check would miss, such as a block set again to
        // white.
        EXPECT_EQ(other->characterMesh->propertyBlockChanges(), blockChanges) << "a remote view is never tinted";
        EXPECT_EQ(Tint(other), Engine::Color::white());
        EXPECT_FALSE(local->isInABush);
    }
}

TEST_F(ActorViewVisibilityTest, TheLocalPlayerInABushStaysVisibleAndTintedAndEveryViewLeavingItTurnsWhite) {
    // Any colour other than white would do: Tint also reports white for a block without the
    // property, so a white hide colour would prove nothing.
    local->hideColor = Engine::Color(0.2f, 0.4f, 0.6f, 0.5f);
    local->Actor()->Fields.hideInBush = true;
    local->Actor()->Fields.visibleInBush = Lockstep::FP::Zero;
    EnterBush(local);
    EXPECT_TRUE(local->isInABush);
    EXPECT_TRUE(local->bushLogicVisibility) << "he stands at distance 0 from himself";
    EXPECT_TRUE(local->visible);
    EXPECT_EQ(Tint(local), local->hideColor);
    Frames(2, 0.016);  // the bush rule of every frame agrees
    EXPECT_TRUE(local->visible);
    EXPECT_EQ(Tint(local), local->hideColor);

    // A remote view whose block was left with some colour: leaving a bush makes it white too.
    ActorView* other = others[0];
    other->Actor()->Fields.visibleInBush = Lockstep::FP::Zero;
    // With the local player's field cleared, the other actor's entry hides him. The local view has
    // heard no exit event yet, so it is still marked as in a bush when the loop below reaches it.
    local->Actor()->Fields.hideInBush = false;
    EnterBush(other);
    ASSERT_FALSE(other->visible);
    // The red block gives the exit something to overwrite; an untouched remote view would read as
    // white anyway.
    other->hideModifier.SetColor(ActorView::HideColorProperty, Engine::Color::red());
    other->characterMesh->SetPropertyBlock(&other->hideModifier);
    for (ActorView* view : {local, other}) {
        SCOPED_TRACE(view->isLocal ? "local" : "remote");
        ExitBush(view);
        EXPECT_FALSE(view->isInABush);
        EXPECT_TRUE(view->bushLogicVisibility);
        EXPECT_TRUE(view->visible);
        EXPECT_EQ(Tint(view), Engine::Color::white());
    }
    Frames(2, 0.016);  // out of the bush, the bush rule no longer runs
    EXPECT_TRUE(other->visible);
}

TEST_F(ActorViewVisibilityTest, TheLocalPlayerWalkingIntoARoomShowsTheActorsItListsAndLeavesOthersAlone) {
    ActorView* metFirst = others[0];
    ActorView* metSecond = others[1];
    ActorView* elsewhere = others[2];
    Place(local, {hall});
    Place(metFirst, {hall});
    // The hall sits in this actor's second slot, so a check of the first slot alone would miss
    // him.
    Place(metSecond, {cell, hall});
    Place(elsewhere, {cell});
    // All three start unseen, so a flag that is true afterwards was set by the event.
    for (ActorView* view : {metFirst, metSecond, elsewhere}) Flags(view, false);

    Enter(local, hall);
    for (ActorView* view : {metFirst, metSecond}) {
        EXPECT_TRUE(view->roomLogicVisibility);
        EXPECT_TRUE(view->visible);
        EXPECT_TRUE(view->characterContainer->activeSelf());
    }
    EXPECT_FALSE(elsewhere->roomLogicVisibility);
    EXPECT_FALSE(elsewhere->visible);
    EXPECT_TRUE(local->visible);
    EXPECT_EQ(Stats().roomID, hall->Fields.roomDataIndex);

    // Another actor's flag that is already set stays set when the local player enters a
    // room that does not list him.
    Flags(elsewhere, true);
    // Entering can raise the flag of a listed actor but does not lower that of an unlisted one.
    Enter(local, hall);
    EXPECT_TRUE(elsewhere->roomLogicVisibility);
}

TEST_F(ActorViewVisibilityTest, AnActorWalkingIntoTheLocalPlayersRoomComesIntoSight) {
    ActorView* walker = others[0];
    ActorView* bystander = others[1];
    Place(local, {hall});
    const struct {
        const char* name;
        Match::Room* room;
        bool visible;
    } cases[] = {{"into another room", cell, false}, {"into the local player's room", hall, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats().roomID = -1;
        Place(walker, {c.room});
        // The bystander shares the hall with the local player but starts unseen, and he must stay
        // so because the event names the walker.
        Place(bystander, {hall});
        Flags(walker, false);
        Flags(bystander, false);
        Enter(walker, c.room);
        EXPECT_EQ(walker->roomLogicVisibility, c.visible);
        EXPECT_EQ(walker->visible, c.visible);
        // In the first case the walker is in the cell and the local player in the hall, so the
        // statistic stays at -1. In the second they meet, and it takes the hall's data index.
        EXPECT_EQ(Stats().roomID, c.visible ? hall->Fields.roomDataIndex : -1);
        EXPECT_FALSE(bystander->visible) << "another actor's entry concerns its own view only";
    }
}

TEST_F(ActorViewVisibilityTest, LeavingARoomHidesAnActorThatNoLongerSharesOneWithTheLocalPlayerUnlessItWon) {
    ActorView* other = others[0];
    ActorView* elsewhere = others[1];
    // Sharing a room or having won is enough to keep the other actor visible, whichever of the two
    // leaves.
    const struct {
        const char* name;
        bool localLeaves;
        bool stillShareARoom;
        bool won;
        bool visible;
    } cases[] = {
        {"local leaves, apart", true, false, false, false},
        {"local leaves, still together", true, true, false, true},
        {"local leaves, the other won", true, false, true, true},
        {"other leaves, apart", false, false, false, false},
        {"other leaves, still together", false, true, false, true},
        {"other leaves having won", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After the exit the room still lists whoever stayed in it.
        ActorView* leaver = c.localLeaves ? local : other;
        ActorView* stayer = c.localLeaves ? other : local;
        // For "local leaves, still together" the other actor is in hall and cell and the local
        // player in cell, so the cell keeps him visible. Apart, they are in hall and yard. Both
        // branches spell out the list type because ?: takes no bare braced list.
        Place(stayer, c.stillShareARoom ? std::initializer_list<Match::Room*>{hall, cell}
                                        : std::initializer_list<Match::Room*>{hall});
        Place(leaver, c.stillShareARoom ? std::initializer_list<Match::Room*>{cell}
                                        : std::initializer_list<Match::Room*>{yard});
        // When the local player leaves for the yard he shares it with this actor, yet the flag
        // stays false: the exit concerns the actors listed by the hall.
        Place(elsewhere, {yard});
        Flags(other, true);
        Flags(elsewhere, false);
        other->win = c.won;
        Exit(leaver, hall);
        EXPECT_EQ(other->roomLogicVisibility, c.visible);
        EXPECT_EQ(other->visible, c.visible);
        EXPECT_FALSE(elsewhere->roomLogicVisibility) << "a view the room does not list keeps its flag";
        EXPECT_TRUE(local->visible);
        other->win = false;
    }
}

TEST_F(ActorViewVisibilityTest, ActorsBothOutsideStayVisibleWhicheverOfThemEntersOrLeavesARoom) {
    ActorView* other = others[0];
    const struct {
        const char* name;
        bool local, enters;
    } cases[] = {
        {"local enters", true, true},
        {"local leaves", true, false},
        {"other enters", false, true},
        {"other leaves", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither actor is in any room list here, so the hall lists nobody and the exterior flags
        // alone can make the other actor visible.
        Outside(local);
        Outside(other);
        // Starting from false shows that the event raises the flag, rather than merely leaving it
        // alone.
        Flags(other, false);
        ActorView* mover = c.local ? local : other;
        if (c.enters)
            Enter(mover, hall);
        else
            Exit(mover, hall);
        EXPECT_TRUE(other->roomLogicVisibility);
        EXPECT_TRUE(other->visible);
        EXPECT_TRUE(local->visible);
    }
}

TEST_F(ActorViewVisibilityTest, ActorsAreInSameRoomComparesTheirRoomListsAndTheExteriorFlag) {
    const Match::EntityRef r1{1, 2, Match::EntityTypes::Room};
    const Match::EntityRef r2{2, 2, Match::EntityTypes::Room};
    const Match::EntityRef r3{3, 2, Match::EntityTypes::Room};
    const Match::EntityRef none = Match::EntityRef::None;
    struct Side {
        // The list does not own its elements. They live as long as the cases table because it is
        // brace-initialised in place; a Side returned from a function would point at dead
        // elements.
        std::initializer_list<Match::EntityRef> rooms;
        bool outside;
    };
    // A match may sit in different slots, as with r3 in slot 2 on one side and slot 3 on the
    // other. Two empty slots are equal but do not count as a shared room. The exterior flag comes
    // first: r1 on both sides is no match when one actor is outside, and two actors outside match
    // without a common room.
    const struct {
        const char* name;
        Side first, second;
        bool same;
    } cases[] = {
        {"a room in common", {{r1, r2}, false}, {{r2}, false}, true},
        {"a room in common, later slots", {{none, none, r3}, false}, {{r1, r2, none, r3}, false}, true},
        {"no room in common", {{r1}, false}, {{r3}, false}, false},
        {"both in no room", {{}, false}, {{}, false}, false},
        {"one inside, one outside", {{r1}, false}, {{r1}, true}, false},
        {"both outside", {{}, true}, {{r2}, true}, true},
    };
    auto make = [](const Side& side) {
        Match::Actor actor{};
        int32_t slot = 0;
        for (const Match::EntityRef& room : side.rooms) *actor.Fields.rooms(slot++) = room;
        actor.Fields.isInExterior = side.outside;
        return actor;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Match::Actor first = make(c.first);
        const Match::Actor second = make(c.second);
        EXPECT_EQ(ActorView::ActorsAreInSameRoom(first, second), c.same);
        // The swapped call checks that the answer does not depend on the order of the actors.
        EXPECT_EQ(ActorView::ActorsAreInSameRoom(second, first), c.same);
    }
}

}  // namespace
