/*
 * Runs the carousel as a loop over static state. OnActivated stores the scroll area, its bar and
 * the bar's widget, makes the cards if there are none, and starts ReplaceScroll, which queues
 * itself again at the end of each pass. A pass computes the card positions, lets the pointer, the
 * opening glide or the snap move the bar, and then finds the card whose window holds scrollPos.
 * That card is scaled up, and the buttons are bound again only when its character's key differs
 * from the last one bound. The click handlers then act on the focus or on the character stored in
 * the binding.
 */
#include "game/menus/UI_CharactersMenu_CharactersMenu_Root.h"

#include <cmath>
#include <limits>

#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "game/common/CharacterPreview.h"
#include "game/menus/internal/CharacterProgress.h"
#include "game/menus/internal/MenuScreens.h"
#include "game/menus/internal/MenuScroll.h"
#include "game/progression/UserData.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Game {

using Framework::Any;
using Framework::QuorWin::QRWElement;
using Framework::QuorWin::QRWScrollArea;
using Framework::QuorWin::QRWScrollBar;
using Framework::UI::UIUtils;
using Carousel = UI_CharactersMenu_CharactersMenu_Root;

namespace {

// The element's own scale, as its transform holds it (tweens write the transform alone).
Engine::Vector3 CarouselLocalScale(const QRWElement& element) {
    const Engine::GameObject* o = element.SceneObject();
    return o ? o->transform()->localScale() : element.GetLocalScale();
}

// Needs the handle that OnActivated stores; without a live widget it throws, so callers need no
// null check of their own.
Widgets::ScrollBar& CarouselBar() {
    Widgets::ScrollBar* bar = Carousel::uiScrollBar.Get();
    if (!bar) throw Base::NullReferenceException("The characters menu has no scroll bar widget");
    return *bar;
}

// The bar's value and, with it, the carousel's position: the bar drives the scroll view.
void CarouselSetBarValue(float value) { MenuScroll::SetBarValue(CarouselBar(), Carousel::scroll, value, false); }

// Each call covers a tenth of the way left, so the bar slows down as it nears the target and does
// not pass it: from 0 toward 0.5 it goes to 0.05, then 0.095. The step is per call and does not
// use the frame time.
void CarouselMoveBarToward(float target) {
    const float value = CarouselBar().value();
    CarouselSetBarValue(value + (target - value) * Carousel::GlideFactor);
}

// Returns a reference, so a caller that keeps the character has to copy it, as the focus does with
// focusChara.
const CharacterStruct& CarouselCharacterOf(const QRWElement& card) {
    const CharacterStruct* character = card.DataContext.TryGet<CharacterStruct>();
    if (!character) throw Base::NullReferenceException("No character bound to the card " + card.ToString());
    return *character;
}

// No character, or one without a key, counts as locked. A true result therefore also tells the
// caller that both optionals hold a value.
bool CarouselIsUnlocked(const CharacterData& characters, const std::optional<CharacterStruct>& character) {
    return character && character->key && characters.IsCharacterUnlocked(*character->key);
}

// Half the step between two cards: the window of each card's scroll values. A single card
// holds every value.
float CarouselHalfStep(int n) {
    // With 5 cards the step is 1/4 and the half step 0.125, so card 2 at 0.5 holds the values
    // between 0.375 and 0.625. One card would divide by zero; infinity gives it a window without
    // ends instead.
    return n > 1 ? 0.5f / static_cast<float>(n - 1) : std::numeric_limits<float>::infinity();
}

// The index in the ordered list places the card and is also what focus stores, so it has to agree
// with the index used for pos. If no key matches the selected one, focus keeps its earlier value.
void CarouselCreateCards(QRWScrollArea& area) {
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    const std::optional<std::string> selected = UserData::SelectedCharacter();
    const std::vector<CharacterStruct> ordered = characters->GetListCharactersOrderByUnlocked();
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const CharacterStruct& character = ordered[i];
        std::shared_ptr<QRWElement> card = UIUtils::CreateElement(&area, "CharacterObject");
        if (!card) throw Base::NullReferenceException("No card made for " + character.key.value_or(""));
        card->SetId(character.charaName);
        // The spacing scales with the card's own width: at a width of 200 the cards start at 0,
        // 250 and 500.
        UIUtils::SetPos(card.get(), static_cast<float>(i) * Carousel::CardSpacing * card->Width, 0);
        MenuScroll::BindWithChildren(*card, Any(character));
        // The key is tested first because two empty optionals compare equal: without the test, a
        // character with no key would match when nothing is selected.
        if (character.key && character.key == selected) Carousel::focus = static_cast<int>(i);
    }
}

// The scroll value of this frame: taken from the bar while the pointer is held, gliding to
// the selected card after opening, else the bar snapping to the card of the last value.
void CarouselFollowPointer(int n, float half) {
    Widgets::ScrollBar& bar = CarouselBar();
    if (MenuScroll::PointerHeld()) {
        // The bar shows where the finger has dragged the view.
        if (std::shared_ptr<QRWScrollArea> area = Carousel::scroll.lock())
            if (Widgets::ScrollView* view = area->ScrollView()) view->UpdateScrollbars();
        Carousel::scrollPos = bar.value();
        Carousel::isOpening = false;
    } else if (Carousel::isOpening) {
        // The checked access throws if focus lies outside the current cards. With 3 cards and
        // focus 2 the target is 1, and the bar moves 0, 0.1, 0.19 and so on, ending within 0.01
        // after about 44 frames. scrollPos follows the bar, so the cards passed on the way take
        // the focus in turn.
        const float target = Carousel::pos.at(static_cast<std::size_t>(Carousel::focus));
        if (std::fabs(bar.value() - target) > Carousel::GlideEnd) {
            CarouselMoveBarToward(target);
            Carousel::scrollPos = bar.value();
        } else {
            Carousel::isOpening = false;
        }
    } else {
        // scrollPos is left alone here, so the target stays the same while the bar moves. With 3
        // cards the half step is 0.25: a release at 0.6 lies between 0.25 and 0.75 and pulls the
        // bar to 0.5.
        for (int i = 0; i < n; ++i) {
            const float p = Carousel::pos[static_cast<std::size_t>(i)];
            if (p - half < Carousel::scrollPos && Carousel::scrollPos < p + half) CarouselMoveBarToward(p);
        }
    }
}

// The focused card grows and the others shrink back; the buttons follow the focus.
void CarouselFocusCard(QRWElement* root, QRWScrollArea& area, int focused) {
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    // The share of the remaining scale change made in this frame. At 0.02 s per frame it is 0.2,
    // so a focused card at scale 1 goes to 1.06 on its way to 1.3.
    const float step = Carousel::scalingSpeed * Engine::Time::deltaTime();
    const Engine::Vector3 one{1, 1, 1};
    for (int i = 0; i < area.ChildrenCount(); ++i) {
        std::shared_ptr<QRWElement> card = area.FindChild(i);
        if (!card) continue;
        UIUtils::SetScale(card.get(), Engine::Vector3::Lerp(CarouselLocalScale(*card), i == focused ? Carousel::focusScale : one, step));
    }
    std::shared_ptr<QRWElement> card = area.FindChild(focused);
    if (!card) throw Base::NullReferenceException("No focused card");
    const CharacterStruct& character = CarouselCharacterOf(*card);
    // The character is copied only when the focus moves to another key, not on each frame.
    if (!Carousel::focusChara || Carousel::focusChara->key != character.key) Carousel::focusChara = character;
    QRWElement& buttonOff = MenuScreens::Child(root, "ButtonOff");
    // Set before the early return below, so the cover follows an unlock even while the focus stays
    // on the same card.
    UIUtils::SetVisible(&buttonOff, !CarouselIsUnlocked(*characters, Carousel::focusChara));
    // Binding is needed only when the focused key changes. OnActivated empties previousChara,
    // which forces a new binding after each opening.
    if (Carousel::previousChara && Carousel::previousChara->key == Carousel::focusChara->key) return;
    Carousel::previousChara = Carousel::focusChara;
    std::shared_ptr<QRWElement> self = root->shared_from_this();
    MenuScreens::Child(root, "StatsButton").BindClick(self, "OpenStatsCharacter", {Any(*Carousel::focusChara)});
    // A locked character leaves the select button as it was bound before.
    if (!buttonOff.Visible()) MenuScreens::Child(root, "SelectButton").BindClick(self, "SelectCharacter", {Any(*Carousel::focusChara)});
}

}  // namespace

void UI_CharactersMenu_CharactersMenu_Root::OnActivated(QRWElement* root, QRWContainer*) {
    if (ICharacterPreview* preview = ICharacterPreview::current()) preview->ChangeCharacterVisual(true);
    previousChara.reset();
    auto& area = MenuScreens::ChildAs<QRWScrollArea>(root, "CharacterScrollArea");
    auto& bar = MenuScreens::ChildAs<QRWScrollBar>(root, "CharacterScrollBar");
    scroll = std::static_pointer_cast<QRWScrollArea>(area.shared_from_this());
    scrollBar = std::static_pointer_cast<QRWScrollBar>(bar.shared_from_this());
    uiScrollBar = Engine::MakeHandle(bar.ScrollBarComponent());
    // Has to follow the assignments of scroll and uiScrollBar: the call reads both and would throw
    // without the widget.
    CarouselSetBarValue(0);
    focusScale = {FocusedCardScale, FocusedCardScale, 1};
    scalingSpeed = CardScalingSpeed;
    isOpening = true;
    const float rootScale = CarouselLocalScale(*root).x;
    area.ContentOffsetX *= rootScale;
    area.SoftnessX *= rootScale;
    // Cards left from an earlier activation are used again; making them a second time would double
    // the carousel.
    if (area.ChildrenCount() == 0) CarouselCreateCards(area);
    ReplaceScroll(root);
}

void UI_CharactersMenu_CharactersMenu_Root::ReplaceScroll(QRWElement* root) {
    std::shared_ptr<QRWScrollArea> area = scroll.lock();
    if (!area) throw Base::NullReferenceException("The characters menu has no scroll area");
    const int n = area->ChildrenCount();
    const float half = CarouselHalfStep(n);
    // Computed anew on each pass, so the positions follow the number of children the area has now.
    pos.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) pos[static_cast<std::size_t>(i)] = MenuScroll::ItemPosition(i, n);
    // Runs before the focus loop because it may change scrollPos, which that loop compares with
    // the card windows.
    CarouselFollowPointer(n, half);
    for (int i = 0; i < n; ++i) {
        const float p = pos[static_cast<std::size_t>(i)];
        if (p - half < scrollPos && scrollPos < p + half) CarouselFocusCard(root, *area, i);
    }
    // Queued last, so an exception earlier in the pass ends the loop. The method is found by the
    // name given in Reflect.
    QuorScript::Host::ScriptUtils::CallDelayedFrames(1, root->shared_from_this(), "ReplaceScroll", {});
}

// The check and the saved key use the card focused at the moment of the click, not the bound
// character. While a locked card is focused the button can still hold an earlier binding, and the
// check turns such a click into nothing.
void UI_CharactersMenu_CharactersMenu_Root::SelectCharacter(QRWElement* root, const CharacterStruct& character) {
    CharacterData* characters = CharacterData::Instance();
    if (!characters) throw Base::NullReferenceException("No characters data");
    if (!CarouselIsUnlocked(*characters, focusChara)) return;
    UserData::SetSelectedCharacter(*focusChara->key);
    CharacterProgress::MarkSeen(character.key);
    MenuScreens::SwitchWithTransition(root, "OpenCharacterMenu", "MenuSelectCharacter");
}

void UI_CharactersMenu_CharactersMenu_Root::OpenStatsCharacter(QRWElement*, const CharacterStruct& character) {
    // Opening the stats closes this window and the button whose binding holds the character.
    const CharacterStruct shown = character;
    std::shared_ptr<QRWContainer> window = Framework::UI::UIManager::Instance()->OpenScreen("CharacterStats", MenuScreens::Layer);
    if (!window) throw Base::NullReferenceException("No window CharacterStats");
    // The data goes to the container that OpenScreen returns, so the window has to be opened
    // before it can be bound.
    window->BindData(Any(shown));
    CharacterProgress::MarkSeen(shown.key);
}

void UI_CharactersMenu_CharactersMenu_Root::OpenCharacterMenu(QRWElement*) {
    MenuScreens::Open("MainWindow");
    Framework::UI::UIManager::Instance()->ShowScreen("Currencies", false);
}

// The delayed call, the click bindings and the transition refer to these methods by string, so
// renaming one means changing its string in both places.
void UI_CharactersMenu_CharactersMenu_Root::Reflect(Framework::TypeBuilder<UI_CharactersMenu_CharactersMenu_Root>& t) {
    t.Name("Game", "UI_CharactersMenu_CharactersMenu_Root")
        .StaticMethod("OnActivated", &OnActivated, {"root", "window"})
        .StaticMethod("ReplaceScroll", &ReplaceScroll, {"root"})
        .StaticMethod("SelectCharacter", &SelectCharacter, {"root", "character"})
        .StaticMethod("OpenStatsCharacter", &OpenStatsCharacter, {"root", "character"})
        .StaticMethod("OpenCharacterMenu", &OpenCharacterMenu, {"root"});
}

}  // namespace Game
