// The text element: keys and localised texts, markup, which widgets take the colours and
// effects, sizes from the record, fonts from the asset pass, copies.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "platform/base/Exception.h"
#include "platform/widgets/Label.h"
#include "tests/framework/ui/toolkit/widgets/WidgetFixture.h"

using namespace Framework::QuorWin;
using namespace WidgetTesting;
using Engine::Color;
using Framework::Localization::Language;

namespace {

using QRWLabelTest = WidgetFixture;

// Builds a 200 by 40 label record. Leaving the text out leaves the record's text unset, which
// suits tests that look only at sizes or fonts.
std::shared_ptr<QRWLabelModel> LabelRecord(std::string id, std::optional<std::string> text = std::nullopt) {
    auto m = std::make_shared<QRWLabelModel>();
    m->Id = std::move(id), m->Width = 200, m->Height = 40;
    m->Text = std::move(text);
    return m;
}

// A template with a label widget on its own object and a second one, a shadow copy, on a
// child object.
void RegisterShadowTemplate(Widgets::LabelEffect templateEffect = Widgets::LabelEffect::Shadow) {
    // The first widget sits on the root object itself, which is what makes it the label's own; the
    // one on the child object is the shadow copy.
    Engine::GameObject* root = Engine::GameObject::CreateTemplate("ShadowLabel");
    auto* own = root->AddComponent<Widgets::Label>();
    own->SetEffectStyle(templateEffect);
    own->SetEffectDistance({3, 3});
    Engine::GameObject* shadow = Engine::GameObject::CreateTemplate("Shadow");
    shadow->SetParent(root);
    auto* copy = shadow->AddComponent<Widgets::Label>();
    // The half-transparent alpha is chosen to differ from the element's opacity, so a test can see
    // it being replaced while the black stays.
    copy->SetColor({0, 0, 0, 0.5f});
    copy->SetEffectStyle(Widgets::LabelEffect::Shadow);
    // A record reaches this template by setting its style to "ShadowLabel", the last part of the
    // path.
    Engine::Resources::Register("GUI/Prefabs/ShadowLabel", root);
}

// Plain pointers to widgets that belong to the scene objects. Either one is null when the label
// has no widget in that place; the plain template, for instance, yields only an own widget.
struct Widgets2 {
    Widgets::Label* own;
    Widgets::Label* shadow;
};
Widgets2 WidgetsOf(const QRWLabel& label) {
    Widgets2 w{nullptr, nullptr};
    // The conditional picks which of the two pointers is assigned, depending on whether the widget
    // sits on the label's own object. With several widgets on child objects the last one listed
    // would win.
    for (Widgets::Label* l : label.LabelsComponent()) (l->gameObject() == label.SceneObject() ? w.own : w.shadow) = l;
    return w;
}

// Null when the element is something other than a label, so callers can assert on the result.
std::shared_ptr<QRWLabel> AsLabel(const std::shared_ptr<QRWElement>& e) {
    return std::dynamic_pointer_cast<QRWLabel>(e);
}

TEST_F(QRWLabelTest, TextsAreKeysUntilSetLocalisedAndTheTextSetterMakesThemKeysAgain) {
    // "Hello" is both the text for "greeting" and a key of its own. A text looked up once too
    // often thus shows as "Bonjour" instead of passing unnoticed.
    LocalizationManager::Instance()->SetTable(Language::ENGLISH, {{"greeting", "Hello"}, {"Hello", "Bonjour"}});
    auto label = AsLabel(Child(LabelRecord("title", "greeting")));
    ASSERT_NE(label, nullptr);
    Widgets::Label* widget = WidgetsOf(*label).own;
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(label->IsLocalized());
    label->Update();
    EXPECT_EQ(widget->text(), "Hello");  // the key looked up at the pass

    // With false the argument is a key that is looked up right here: the label stores "Hello" and
    // counts as localised from then on.
    label->SetText(std::optional<std::string>("greeting"), false);
    EXPECT_EQ(label->Text(), "Hello");
    EXPECT_TRUE(label->IsLocalized());
    EXPECT_EQ(widget->text(), "Hello");  // the widgets follow at the next pass
    label->Update();
    EXPECT_EQ(widget->text(), "Hello");  // shown as it is, not looked up again

    // The same word as the one stored, but set through the plain setter it is a key again, so the
    // next pass looks it up and finds "Bonjour".
    label->SetText(std::optional<std::string>("Hello"));
    EXPECT_FALSE(label->IsLocalized());
    label->Update();
    EXPECT_EQ(widget->text(), "Bonjour");

    // Already localised: kept as given.
    label->SetText(std::optional<std::string>("greeting"), true);
    // The table does have an entry for "greeting", so the unchanged text shows that no lookup took
    // place.
    EXPECT_EQ(label->Text(), "greeting");
    EXPECT_TRUE(label->IsLocalized());

    // AssignText writes every widget at once, without lookup or flag change.
    label->AssignText("greeting!");
    // Checked without an Update in between, unlike the setters above, whose text reaches the
    // widget only at the next pass.
    EXPECT_EQ(widget->text(), "greeting!");
    EXPECT_TRUE(label->IsLocalized());
}

TEST_F(QRWLabelTest, OnlyTheOwnWidgetTakesTextColourAndEffectsWhileTheShadowCopyTakesTheEffectColour) {
    RegisterShadowTemplate();
    auto m = LabelRecord("title", "Go");
    m->Style = "ShadowLabel";
    m->TextColor = "#FF0000";
    m->StrokeOrShadowColor = "#00FF00";
    m->Effect = QRWLabelEffect::Outline;
    // Differs from the template's distance of 3, 3 and from its shadow style, so the values found
    // on the own widget can only come from the record.
    m->EffectX = 2, m->EffectY = -2;
    auto label = AsLabel(Child(m));
    // Both lists include the widget on the child object, not just the label's own.
    ASSERT_EQ(label->LabelsComponent().size(), 2u);
    ASSERT_EQ(label->DirectLabelsComponent().size(), 2u);
    auto [own, shadow] = WidgetsOf(*label);
    // Marked as localised so that the text is shown as given and no table entry is needed.
    label->SetText(std::optional<std::string>("Go"), true);
    label->Update();

    EXPECT_EQ(own->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(own->effectStyle(), Widgets::LabelEffect::Outline);
    EXPECT_FLOAT_EQ(own->effectDistance().x, 2);
    EXPECT_FLOAT_EQ(own->effectDistance().y, -2);
    EXPECT_EQ(own->effectColor(), (Color{0, 1, 0, 1}));
    // The copy keeps its colour (its alpha follows the element's opacity) and its effect
    // style, and takes the effect colour.
    EXPECT_EQ(shadow->color(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(shadow->effectStyle(), Widgets::LabelEffect::Shadow);
    EXPECT_EQ(shadow->effectColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(shadow->text(), "Go");

    // The text colour with the element's opacity; the effect colour with its own opacity.
    label->SetOpacity(0.5f);
    // Set apart from the element's opacity of 0.5 so that the two can be told from each other in
    // the colours below.
    label->StrokeOrShadowOpacity = 0.25f;
    label->Update();
    EXPECT_EQ(own->color(), (Color{1, 0, 0, 0.5f}));
    // The alpha is 0.25 and not 0.5 * 0.25 = 0.125: the element's opacity is not multiplied into
    // the effect colour.
    EXPECT_EQ(own->effectColor(), (Color{0, 1, 0, 0.25f}));
    label->SetOpacity(1);

    // A gradient turns the own widget white.
    label->TopGradientColor = "#0000FF";
    label->Update();
    EXPECT_TRUE(own->applyGradient());
    // White replaces the red of the record, so the text colour does not tint the gradient.
    EXPECT_EQ(own->color(), Color::white());
    EXPECT_EQ(own->gradientTop(), (Color{0, 0, 1, 1}));
    EXPECT_FALSE(shadow->applyGradient());
    // The gradient has to go before the markup check, which also expects white and would otherwise
    // pass because of the gradient.
    label->TopGradientColor.reset();

    // Markup draws white whatever the text colour says.
    label->SetText(std::optional<std::string>("[00FF00]Go[-]"), true);
    EXPECT_TRUE(label->TextContainBBCode());
    label->Update();
    EXPECT_EQ(own->color(), Color::white());
    // Once the markup is gone the record's red must come back, which shows that white was a choice
    // of that pass and did not overwrite the text colour.
    label->SetText(std::optional<std::string>("Go"), true);
    EXPECT_FALSE(label->TextContainBBCode());
    label->Update();
    EXPECT_EQ(own->color(), (Color{1, 0, 0, 1}));
}

TEST_F(QRWLabelTest, EffectNoneKeepsTheTemplatesEffect) {
    RegisterShadowTemplate(Widgets::LabelEffect::Outline);
    auto m = LabelRecord("title", "Go");
    m->Style = "ShadowLabel";
    m->EffectX = 9, m->EffectY = 9;  // not applied without an effect
    auto label = AsLabel(Child(m));
    label->Update();
    Widgets::Label* own = WidgetsOf(*label).own;
    // The template was registered with Outline here and a distance of 3; finding both unchanged
    // shows that the record's distance of 9 was skipped together with the style.
    EXPECT_EQ(own->effectStyle(), Widgets::LabelEffect::Outline);
    EXPECT_FLOAT_EQ(own->effectDistance().x, 3);
}

TEST_F(QRWLabelTest, SizesComeFromTheRecordAndResizingRecomputesThemFromIt) {
    struct Case {
        int recordSize;
        int widgetSize;
    };
    // The template's widget size is 16; 0 or less keeps it.
    for (const Case c : {Case{0, 16}, Case{-3, 16}, Case{25, 25}}) {
        auto m = LabelRecord("t");
        m->TextSize = c.recordSize;
        // Only the vertical alignment is set, and the pivot expected below is the top centre one.
        m->VerticalAlign = QRWLabelVerticalAlign::Top;
        auto label = AsLabel(Child(m));
        label->Update();
        Widgets::Label* own = WidgetsOf(*label).own;
        EXPECT_EQ(own->fontSize(), c.widgetSize) << c.recordSize;
        EXPECT_EQ(own->width(), 200);
        EXPECT_EQ(own->height(), 40);
        EXPECT_EQ(own->pivot(), Widgets::Pivot::Top);
        EXPECT_EQ(label->textWidth(), 200);
        EXPECT_EQ(label->textHeight(), 40);
    }
    auto m = LabelRecord("t");
    m->TextSize = 25;
    auto label = AsLabel(Child(m));
    // The record's 25 * 0.5 = 12.5 is cut to 12.
    label->ResizeBy(1, 0.5f);
    EXPECT_EQ(label->TextSize, 12);
    label->ResizeBy(1, 0.5f);
    EXPECT_EQ(label->TextSize, 12);
    // 25 * 2 = 50, again from the record. Scaling the current size instead would have given 6
    // after the second call and 12 now, with the rounding loss carried along.
    label->ResizeBy(1, 2);
    EXPECT_EQ(label->TextSize, 50);
}

TEST_F(QRWLabelTest, FontsResolveFromTheFontPathAndAWidgetWithAFontKeepsIt) {
    Engine::Font* title = AddFont("Fonts/Title");
    Engine::Font* other = AddFont("Fonts/Other");
    Widgets::BitmapFont* pixel = AddBitmapFontTemplate("Fonts/Pixel");

    // A true-type font path on the plain template.
    auto m = LabelRecord("a");
    m->FontPath = "Fonts/Title.ttf";
    auto a = AsLabel(Child(m));
    // Fonts are looked up when the assets are resolved, so the label has to go through this pass
    // before its font can be checked.
    LoadAndResolve(*a);
    EXPECT_EQ(a->LabelFont(), title);
    EXPECT_EQ(WidgetsOf(*a).own->trueTypeFont(), title);

    // A path naming an object template gives its bitmap font, with no error.
    m = LabelRecord("b");
    m->FontPath = "Fonts/Pixel.plamod";
    auto b = AsLabel(Child(m));
    LoadAndResolve(*b);
    // The path led to an object template, so the true-type side stays empty and the bitmap font is
    // the one that is set.
    EXPECT_EQ(b->LabelFont(), nullptr);
    EXPECT_EQ(b->BitmapFont(), pixel);
    EXPECT_EQ(WidgetsOf(*b).own->bitmapFont(), pixel);
    EXPECT_EQ(logger->Count("Font not found"), 0);
    // ChangeLabelFont loads the new font now and gives it to widgets without one.
    b->ChangeLabelFont("Fonts/Other.ttf");
    EXPECT_TRUE(assets->IsLoaded("Fonts/Other.ttf"));
    EXPECT_EQ(b->LabelFont(), other);
    EXPECT_EQ(b->BitmapFont(), nullptr);
    EXPECT_EQ(WidgetsOf(*b).own->trueTypeFont(), other);
    // The widget already had a bitmap font but no true-type one. It keeps the first and receives
    // the second, although the label itself has let go of its bitmap font.
    EXPECT_EQ(WidgetsOf(*b).own->bitmapFont(), pixel);

    // A template whose widget has a font keeps it.
    Engine::GameObject* fonted = Engine::GameObject::CreateTemplate("FontedLabel");
    // Uses a font other than the one in the record, so the test can see which of the two the
    // widget ends up with.
    fonted->AddComponent<Widgets::Label>()->SetTrueTypeFont(other);
    Engine::Resources::Register("GUI/Prefabs/FontedLabel", fonted);
    m = LabelRecord("c");
    m->FontPath = "Fonts/Title.ttf";
    m->Style = "FontedLabel";
    auto c = AsLabel(Child(m));
    LoadAndResolve(*c);
    c->Update();
    EXPECT_EQ(c->LabelFont(), title);
    // The label did resolve the record's font, as the line above shows; it just does not push it
    // onto a widget that came with one.
    EXPECT_EQ(WidgetsOf(*c).own->trueTypeFont(), other);

    // Without a path: the default font path, else the built-in font.
    auto d = AsLabel(Child(LabelRecord("d")));
    LoadAndResolve(*d);
    EXPECT_EQ(WidgetsOf(*d).own->trueTypeFont(), Engine::Resources::GetBuiltinFont("Arial.ttf"));
    // A static setting, used by labels whose record has no font path. Label d was resolved before
    // this line and got the built-in font; label e is resolved after it.
    QRWLabel::DefaultFontPath = "Fonts/Title.ttf";
    auto e = AsLabel(Child(LabelRecord("e")));
    LoadAndResolve(*e);
    EXPECT_EQ(WidgetsOf(*e).own->trueTypeFont(), title);

    // A path that gives no font is logged and the template's fonts stay.
    m = LabelRecord("f");
    m->FontPath = "Fonts/None.ttf";
    m->Style = "FontedLabel";
    auto f = AsLabel(Child(m));
    LoadAndResolve(*f);
    EXPECT_EQ(logger->Count("Font not found: Fonts/None.ttf"), 1);
    // Counted over the whole test: the missing font is the only thing the labels logged, so none
    // of the earlier cases produced a message.
    EXPECT_EQ(logger->Count("[QRWLabel]"), 1);
    EXPECT_EQ(f->LabelFont(), nullptr);
    EXPECT_EQ(WidgetsOf(*f).own->trueTypeFont(), other);
}

TEST_F(QRWLabelTest, ReleasingALabelReleasesItsFontPathOnce) {
    AddFont("Fonts/Title");
    auto m = LabelRecord("a");
    m->FontPath = "Fonts/Title.ttf";
    auto a = AsLabel(Child(m));
    auto b = AsLabel(window->AddChild(m));
    // One pass over the whole window: two labels name the same path, yet it is requested only once
    // and the count is 1.
    LoadAndResolve(*window);
    EXPECT_EQ(RefCount("Fonts/Title.ttf"), 1);
    // A second request for the same path adds a reference, so that one is left over after the
    // first label lets go of its own.
    assets->LoadAssets(b->GetRequiredAssets(), true);
    EXPECT_EQ(RefCount("Fonts/Title.ttf"), 2);
    a->ReleaseAsset();
    EXPECT_EQ(RefCount("Fonts/Title.ttf"), 1);
    // The other label still has its font, as releasing one label must not touch its neighbour.
    EXPECT_NE(b->LabelFont(), nullptr);
}

TEST_F(QRWLabelTest, ACopyTakesAnotherLabelsStyleAsAKeyAndRefusesOtherElements) {
    auto m = LabelRecord("title", "greeting");
    m->TextSize = 30, m->TextColor = "#FF0000", m->TextAlignment = QRWTextAlignment::Right;
    m->VerticalAlign = QRWLabelVerticalAlign::Bottom, m->Overflow = QRWLabelOverflow::ClampContent;
    m->Effect = QRWLabelEffect::Shadow, m->EffectX = 1.5f, m->SpaceX = 3, m->SpaceY = 4, m->MaxLine = 2;
    m->StrokeOrShadowColor = "#000000";
    auto source = AsLabel(Child(m));
    // The source is localised at this point. The copy takes over the words "Hi" but not the flag,
    // so to the copy they are a key.
    source->SetText(std::optional<std::string>("Hi"), true);
    // Set on the element and not in the record, and different from the default of 1, so the check
    // below can tell that the copy starts from the default.
    source->StrokeOrShadowOpacity = 0.3f;
    auto copy = AsLabel(source->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Text(), "Hi");
    EXPECT_FALSE(copy->IsLocalized());
    EXPECT_EQ(copy->TextSize, 30);
    EXPECT_EQ(copy->TextColor(), "#FF0000");
    EXPECT_EQ(copy->TextAlignment, QRWTextAlignment::Right);
    EXPECT_EQ(copy->VerticalAlign, QRWLabelVerticalAlign::Bottom);
    EXPECT_EQ(copy->Overflow, QRWLabelOverflow::ClampContent);
    EXPECT_EQ(copy->Effect, QRWLabelEffect::Shadow);
    EXPECT_FLOAT_EQ(copy->EffectX, 1.5f);
    EXPECT_EQ(copy->SpaceX, 3);
    EXPECT_EQ(copy->SpaceY, 4);
    EXPECT_EQ(copy->MaxLine, 2);
    EXPECT_EQ(copy->StrokeOrShadowColor, "#000000");
    EXPECT_FLOAT_EQ(copy->StrokeOrShadowOpacity, 1);  // not copied
    // The copy ends up with a single widget, so cloning did not add a second one beside that of
    // its template.
    EXPECT_EQ(copy->LabelsComponent().size(), 1u);

    auto container = ElementTesting::Window(ElementTesting::Box("box"));
    try {
        // No record and a container as the source: the constructor must throw, and reaching the
        // next line is the failure.
        QRWElement::Make<QRWLabel>(nullptr, nullptr, container.get());
        ADD_FAILURE() << "a label was copied from a container";
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid argument, element is not a QRWLabel");
    }
}

TEST_F(QRWLabelTest, TheFactoryBuildsLabelsFromTheLabelTemplate) {
    auto label = QRWFactory::Create(LabelRecord("t", "x"));
    // Compares the exact dynamic type, where a cast would also accept a class derived from the
    // label.
    EXPECT_EQ(typeid(*label), typeid(QRWLabel));
    EXPECT_EQ(QRWFactory::ElementTypeOf(typeid(QRWLabelModel)), std::type_index(typeid(QRWLabel)));
    EXPECT_EQ(PrefabCacheManager::GetDefaultPrefab(typeid(QRWLabel)), "QuorWin_Label");
    ASSERT_NE(label->SceneObject(), nullptr);
    EXPECT_NE(label->SceneObject()->GetComponent<Widgets::Label>(), nullptr);
    // The label's main widget is the very component on its own scene object, not a separate one.
    EXPECT_EQ(label->Widget(), label->SceneObject()->GetComponent<Widgets::Label>());
}

}  // namespace
