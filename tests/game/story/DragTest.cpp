// Tool dragging, played through the test world's pointer and the real 2D contacts: grip and
// rest position, indicators and pulse, the counting rows, the colour rows, the lemon row,
// which task scene hears of a finished treatment, and the tool switching itself off.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/core/Scenes.h"
#include "game/story/BoyMehndi.h"
#include "game/story/BoySpa.h"
#include "game/story/Drag.h"
#include "game/story/GirlMehndi.h"
#include "game/story/GirlSpa.h"
#include "game/ui_anim/ScalePingPong.h"
#include "tests/game/story/StoryPlay.h"

namespace henna::game {
namespace {

using testing::DragThrough;
using testing::StrokeUntilDone;

// Plays one tool at a time against hand-built targets and checks what a contact changes on the
// tool, the target and the task scene. The fixture puts targets under one parent and the tool at
// kRest; a test then presses, drags and releases through the test world, and the contacts met on
// the way drive Drag. Tool and target are matched by their tags, and a finished tool adds one to a
// scene's taskCount and goes inactive. Each test has its own world, while loops inside a test
// destroy their objects before the next round.
constexpr Vec2 kRest{270, 820};

struct DragFixture : ::testing::Test {
    /// A target with a plain collider (targets carry no triggers).
    GameObject* Target(const char* name, const char* tag, Vec2 at, Vec2 size = {30, 30}) {
        GameObject* o = tw.Create(name, targets);
        o->SetTag(tag);
        o->transform().SetPosition({at.x, at.y, 0});
        o->transform().SetSize(size);
        o->AddComponent<BoxCollider2D>();
        return o;
    }
    // The alpha argument replaces the one inside tint, so a tint with alpha 1 still gives a layer
    // at the requested strength. The layer is 160 by 160 around (270, 300), large enough to move a
    // tool about on it without leaving.
    GameObject* ColourTarget(const char* tag, float alpha, Color tint = Color::White()) {
        GameObject* o = Target("Layer", tag, {270, 300}, {160, 160});
        auto* image = o->AddComponent<Image>();
        image->color = Color{tint.r, tint.g, tint.b, alpha};
        return o;
    }
    /// A tool resting at kRest, drawn above the targets, with indicators, pulse and particles.
    Drag* Tool(const char* tag, int totalTriggers = 0, bool canvas = true,
               GameObject* parent = nullptr) {
        GameObject* o = tw.Create(std::string(tag) + "Tool", parent);
        o->SetTag(tag);
        o->transform().SetSize({40, 40});
        // Both branches put the tool at kRest in the world, so tests can press there whatever the
        // parent. Under a parent at (100, 200) the local position becomes (170, 620).
        if (parent)
            o->transform().SetLocalPosition({kRest.x - parent->transform().position().x,
                                             kRest.y - parent->transform().position().y, 0});
        else
            o->transform().SetPosition({kRest.x, kRest.y, 0});
        o->AddComponent<Image>()->raycastTarget = true;
        // The tool is the trigger side of each contact, which is why targets can keep plain
        // colliders.
        o->AddComponent<BoxCollider2D>()->isTrigger = true;
        down = tw.Create("Down", o);
        down->AddComponent<Image>();
        down->SetActive(false);
        up = tw.Create("Up", o);
        up->AddComponent<Image>();
        sparkles = tw.Create("Sparkles", o)->AddComponent<ParticleSystem>();
        pulse = o->AddComponent<ScalePingPong>();
        sound = tw.Create("Sound")->AddComponent<AudioSource>();
        // The fields below must be filled in before the Step at the end, because the component's
        // set-up reads the world in that first frame. A totalTriggers of 0 suits tools that finish
        // by a layer's alpha or by a single contact.
        auto* drag = o->AddComponent<Drag>();
        drag->isCanvasObject = canvas;
        drag->totalTriggers = totalTriggers;
        drag->MouseDownIndicator = down;
        drag->MouseUpIndicator = up;
        drag->triggerParticles = sparkles;
        drag->MouseDownSFX = sound;
        drag->indicatorWhenEnabled = true;
        tw.Step();  // set-up runs in the tool's first frame
        return drag;
    }
    // The controller is never handed to the tool; Drag has to find the running scene by itself.
    // The returned pointer lets a test read taskCount.
    template <class Scene>
    Scene* Controller() {
        return tw.Create(std::string("Controller"))->AddComponent<Scene>();
    }

    // Must stay declared before targets, whose initialiser already calls tw.Create; members are
    // initialised in declaration order.
    TestWorld tw;
    GameObject* targets = tw.Create("Targets");
    // These pointers belong to the tool built last: another call to Tool overwrites them, so a
    // test with two tools can no longer reach the first one's parts through them.
    GameObject* down = nullptr;
    GameObject* up = nullptr;
    ParticleSystem* sparkles = nullptr;
    ScalePingPong* pulse = nullptr;
    AudioSource* sound = nullptr;
};

TEST_F(DragFixture, ToolKeepsItsGripAndJumpsBackToTheRestTakenAtTheFirstPress) {
    // Both kinds of tool, each inside a moved parent, go through the main camera.
    for (bool canvas : {true, false}) {
        GameObject* parent = tw.Create(canvas ? "CanvasParent" : "SceneParent");
        parent->transform().SetPosition({100, 200, 0});
        Drag* drag = Tool("Towel", 0, canvas, parent);
        GameObject& o = drag->gameObject();
        // Rest is compared in local coordinates, so the check holds inside a moved parent.
        const Vec3 restLocal = o.transform().localPosition();

        tw.Press({kRest.x + 10, kRest.y - 5});  // off-centre grip
        tw.DragTo({300, 400});
        // The grip offset of (10, -5) is kept while dragging: pointer (300, 400) minus the offset
        // puts the centre at (290, 405). A tool that snapped its centre to the pointer would be at
        // (300, 400).
        EXPECT_NEAR(o.transform().position().x, 290, 0.01) << canvas;
        EXPECT_NEAR(o.transform().position().y, 405, 0.01) << canvas;
        tw.Release();
        EXPECT_EQ(o.transform().localPosition(), restLocal) << canvas;
        EXPECT_TRUE(drag->isPosAssigned);

        // Moved elsewhere by the scene: the rest position stays the one of the first press.
        o.transform().SetLocalPosition({restLocal.x - 40, restLocal.y, 0});
        // The tool now rests 40 further left, so the press has to follow it there. The release
        // still returns it to restLocal, which shows that a second press does not record a new
        // rest position.
        tw.Press({kRest.x - 40, kRest.y});
        tw.DragTo({200, 500});
        tw.Release();
        EXPECT_EQ(o.transform().localPosition(), restLocal) << canvas;
        // Destroying the parent takes its tool along, so the next round does not have two tools
        // lying at kRest.
        tw.world().Destroy(parent);
        tw.Step();
    }
}

TEST_F(DragFixture, PressShowsTheHeldLookAndReleaseTheRestingLook) {
    Drag* drag = Tool("Towel");
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    tw.Press(kRest);
    EXPECT_TRUE(down->activeSelf());
    EXPECT_FALSE(up->activeSelf());
    EXPECT_FALSE(pulse->enabled()) << "the tool stops pulsing while held";
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_EQ(sound->playCount(), 1);
    tw.DragTo({270, 600});
    tw.Release();
    EXPECT_FALSE(down->activeSelf());
    EXPECT_TRUE(up->activeSelf());
    EXPECT_TRUE(pulse->enabled());
    EXPECT_FALSE(sparkles->isPlaying());
    // Letting go without having met a target ends the drag but does not count as a finished
    // treatment.
    EXPECT_FALSE(drag->taskDone);
}

TEST_F(DragFixture, ThirdPluckedHairCompletesTheTweezerAndEachHairCountsOnce) {
    auto* spa = Controller<GirlSpa>();
    GameObject* hairs[3];
    for (int i = 0; i < 3; ++i) {
        // The hairs stand 40 apart. A 40-wide tool centred on one reaches 20 sideways and the next
        // 30-wide hair reaches 15 towards it, 35 together, so the tool touches one hair at a time.
        hairs[i] = Target("Hair", Tags::eyeBrowTag, {200.0f + 40.0f * i, 300});
        // Kinematic bodies ignore gravity, so the hairs stay in place until plucking turns them
        // Dynamic.
        hairs[i]->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    }
    Drag* tweezer = Tool(Tags::tweezerTag, 3);
    // Over the first two, then back over the first: it was plucked already.
    DragThrough(tw, &tweezer->gameObject(), {{200, 300}, {240, 300}, {200, 300}, {200, 450}});
    // Three passes over hairs give two counts: plucking switches a hair's collider off, so coming
    // back over it begins no new contact.
    EXPECT_EQ(tweezer->didTrigger, 2);
    EXPECT_TRUE(tweezer->gameObject().activeSelf());
    EXPECT_FALSE(hairs[0]->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(hairs[0]->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Dynamic);
    // World y grows downwards here, so a falling hair has a larger y.
    EXPECT_GT(hairs[0]->transform().position().y, 300.0f) << "a plucked hair falls";
    EXPECT_EQ(spa->taskCount, 0);

    // The count carries over from the earlier drag: 2 + 1 reaches totalTriggers, and only then
    // does the scene hear of it.
    DragThrough(tw, &tweezer->gameObject(), {{280, 300}});
    EXPECT_EQ(spa->taskCount, 1);
    EXPECT_TRUE(tweezer->taskDone);
    EXPECT_FALSE(tweezer->gameObject().activeSelf()) << "a finished tool switches itself off";
}

TEST_F(DragFixture, PairsWithoutARowDoNothing) {
    auto* spa = Controller<GirlSpa>();
    GameObject* pimple = Target("Pimple", Tags::pimpleTag, {200, 300});
    GameObject* brow = Target("Brow", Tags::eyeBrowTag, {340, 300});
    GameObject* plain = Target("Plain", "", {270, 300});
    // With a total of 1, a single wrongly counted contact would already finish the tool and show
    // up in the checks.
    Drag* tweezer = Tool(Tags::tweezerTag, 1);
    // The path stops at x = 270, where the tool reaches to 290. The brow begins at 325 and must
    // stay untouched, since tweezer and brow are a pair that does count.
    DragThrough(tw, &tweezer->gameObject(), {{200, 300}, {270, 300}});
    EXPECT_TRUE(pimple->activeSelf());
    EXPECT_EQ(tweezer->didTrigger, 0);
    tw.world().Destroy(&tweezer->gameObject());
    tw.Step();

    Drag* remover = Tool(Tags::pimpleRemoverTag, 1);
    // The same in reverse: the path ends at 270 with the tool's left edge at 250, clear of the
    // pimple that ends at 215.
    DragThrough(tw, &remover->gameObject(), {{340, 300}, {270, 300}});
    EXPECT_TRUE(brow->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(remover->didTrigger, 0);
    EXPECT_EQ(spa->taskCount, 0);
}

TEST_F(DragFixture, PimpleRemoverHidesEachPimpleAndCompletesAtTotalTriggers) {
    auto* spa = Controller<GirlSpa>();
    GameObject* a = Target("A", Tags::pimpleTag, {200, 300});
    GameObject* b = Target("B", Tags::pimpleTag, {300, 250});
    Drag* remover = Tool(Tags::pimpleRemoverTag, 2);
    DragThrough(tw, &remover->gameObject(), {{200, 300}});
    EXPECT_FALSE(a->activeSelf());
    // One of two pimples is gone, so the tool has hidden its target but reports nothing yet.
    EXPECT_EQ(spa->taskCount, 0);
    DragThrough(tw, &remover->gameObject(), {{300, 250}});
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(spa->taskCount, 1);
}

TEST_F(DragFixture, ColourRowsStepTheAlphaUnclampedUntilTheirTest) {
    struct Case {
        const char* tool;
        const char* target;
        float startAlpha;
        int contacts;
        float endAlpha;
        bool targetActiveAfter;
    };
    // Each contact moves alpha by 0.03 for the mask and 0.05 for the other layers. From 0, 33 mask
    // contacts give only 0.99 and the 34th gives 1.02; the towel needs 34 from 1.01, as 33 leave
    // 0.02. The results past 1 and below 0 are expected, so clamping alpha would break these rows.
    const Case cases[] = {
        {Tags::maskBrushTag, Tags::maskTag, 0.0f, 34, 1.02f, true},
        {Tags::maskBrushTag, Tags::maskTag, 0.98f, 1, 1.01f, true},
        {Tags::towelTag, Tags::maskTag, 1.01f, 34, -0.01f, false},
        {Tags::shampooBottleTag, Tags::shampooLayerTag, 0.0f, 20, 1.0f, true},
        {Tags::showerTag, Tags::shampooLayerTag, 1.0f, 20, 0.0f, true},
        {Tags::haldiLeaveTag, Tags::haldiLayerTag, 0.0f, 20, 1.0f, true},
        {Tags::haldiSpongeTag, Tags::haldiLayerTag, 1.0f, 20, 0.0f, true},
    };
    for (const Case& c : cases) {
        GameObject* layer = ColourTarget(c.target, c.startAlpha);
        Drag* drag = Tool(c.tool);
        EXPECT_EQ(StrokeUntilDone(tw, &drag->gameObject(), layer), c.contacts) << c.tool;
        // The tolerance allows for rounding that builds up over as many as 34 float additions.
        EXPECT_NEAR(layer->GetComponent<Image>()->color.a, c.endAlpha, 1e-4) << c.tool;
        // Only the towel row hides its target; the shampoo and haldi layers stay active even at
        // alpha 0.
        EXPECT_EQ(layer->activeSelf(), c.targetActiveAfter) << c.tool;
        EXPECT_FALSE(drag->gameObject().activeSelf()) << c.tool;
        // Both objects go before the next case, whose layer and tool are created at the same
        // spots.
        tw.world().Destroy(layer);
        tw.world().Destroy(&drag->gameObject());
        tw.Step();
    }
}

TEST_F(DragFixture, HoldingTheToolOnTheLayerCountsOneContact) {
    GameObject* layer = ColourTarget(Tags::maskTag, 0.0f);
    Drag* brush = Tool(Tags::maskBrushTag);
    tw.Press(kRest);
    tw.DragTo({270, 300});
    // The layer spans 190 to 350 across and 220 to 380 down, so the tool never leaves it during
    // these moves. Contacts count on entry, hence one step of 0.03 however long the tool stays.
    tw.DragTo({290, 310});  // wiggling on the layer is still one contact
    tw.DragTo({250, 290});
    tw.Release();
    EXPECT_NEAR(layer->GetComponent<Image>()->color.a, 0.03f, 1e-6);
    EXPECT_TRUE(brush->gameObject().activeSelf());
}

TEST_F(DragFixture, ColourRowReplacesTheTintWithWhite) {
    GameObject* layer = ColourTarget(Tags::haldiLayerTag, 0.2f, Color{1.0f, 0.6f, 0.1f, 1.0f});
    Drag* leaf = Tool(Tags::haldiLeaveTag);
    DragThrough(tw, &leaf->gameObject(), {{270, 300}});
    const Color c = layer->GetComponent<Image>()->color;
    // Exact comparison works because the channels are expected to be set to 1 outright; alpha is
    // added up (0.2 + 0.05), so it gets a tolerance.
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 1.0f);
    EXPECT_EQ(c.b, 1.0f);
    EXPECT_NEAR(c.a, 0.25f, 1e-6);
}

TEST_F(DragFixture, ColourTargetWithoutAnImageIsIgnored) {
    // Built with Target instead of ColourTarget, so the tags match a row but there is no Image
    // whose colour could change. The tool must pass over it without finishing.
    Target("Mask", Tags::maskTag, {270, 300}, {160, 160});
    Drag* towel = Tool(Tags::towelTag);
    DragThrough(tw, &towel->gameObject(), {{270, 300}});
    EXPECT_TRUE(towel->gameObject().activeSelf());
    EXPECT_FALSE(towel->taskDone);
}

TEST_F(DragFixture, LemonBowlPlacesTheSlicesAndTellsTheGroomsSpaWhenNoBridesSpaRuns) {
    auto* groom = Controller<BoySpa>();
    GameObject* eyes = Target("Eyes", Tags::eyeLemonPiecesTag, {270, 300}, {120, 50});
    GameObject* slices = tw.Create("Slices", eyes);
    slices->SetActive(false);
    Drag* bowl = Tool(Tags::bowlLemonPiecesTag);
    // One contact completes this tool, with totalTriggers left at 0. It shows the hidden child of
    // the target and switches the target's collider off.
    DragThrough(tw, &bowl->gameObject(), {{270, 300}});
    EXPECT_TRUE(slices->activeSelf());
    EXPECT_FALSE(eyes->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(groom->taskCount, 1);
    EXPECT_FALSE(bowl->gameObject().activeSelf());
}

TEST_F(DragFixture, BridesSceneIsToldFirstWhenBothRun) {
    auto* bride = Controller<GirlMehndi>();
    auto* groom = Controller<BoyMehndi>();
    // Starting at 0.98, a single step of 0.05 reaches 1.03 and finishes the treatment, so one drag
    // is enough to see which scene is told.
    GameObject* layer = ColourTarget(Tags::haldiLayerTag, 0.98f);
    (void)layer;
    Drag* leaf = Tool(Tags::haldiLeaveTag);
    DragThrough(tw, &leaf->gameObject(), {{270, 300}});
    EXPECT_EQ(bride->taskCount, 1);
    EXPECT_EQ(groom->taskCount, 0);
}

TEST_F(DragFixture, WithoutARunningTaskSceneTheToolStillFinishes) {
    GameObject* pimple = Target("Pimple", Tags::pimpleTag, {270, 300});
    Drag* remover = Tool(Tags::pimpleRemoverTag, 1);
    DragThrough(tw, &remover->gameObject(), {{270, 300}});
    EXPECT_FALSE(pimple->activeSelf());
    // Finishing does not depend on a listener: taskDone is set and the tool switches off with no
    // controller in the world.
    EXPECT_TRUE(remover->taskDone);
    EXPECT_FALSE(remover->gameObject().activeSelf());
}

TEST_F(DragFixture, FinishedToolIgnoresContactsReportedInTheSameFrame) {
    auto* spa = Controller<GirlSpa>();
    // Two pimples on one spot: both contacts begin in the same step.
    GameObject* a = Target("A", Tags::pimpleTag, {270, 300});
    GameObject* b = Target("B", Tags::pimpleTag, {270, 300});
    Drag* remover = Tool(Tags::pimpleRemoverTag, 1);
    DragThrough(tw, &remover->gameObject(), {{270, 300}});
    // Either pimple may be the one reported first, so the check asks only that exactly one is
    // hidden. The first contact reaches the total of 1, and the second must change neither the
    // count nor the scene.
    EXPECT_NE(a->activeSelf(), b->activeSelf()) << "only one pimple went";
    EXPECT_EQ(spa->taskCount, 1);
    EXPECT_EQ(remover->didTrigger, 1);
}

TEST_F(DragFixture, ToolShownAgainStartsAFreshTreatment) {
    Target("A", Tags::pimpleTag, {270, 300});
    Target("B", Tags::pimpleTag, {200, 300});
    Drag* remover = Tool(Tags::pimpleRemoverTag, 2);
    DragThrough(tw, &remover->gameObject(), {{270, 300}});
    EXPECT_EQ(remover->didTrigger, 1);
    // Switched off from outside with one of two pimples done. Disabling also sets taskDone, so
    // that flag alone does not prove that the treatment was completed.
    remover->gameObject().SetActive(false);
    EXPECT_TRUE(remover->taskDone);
    EXPECT_FALSE(remover->gameObject().GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(up->activeSelf());
    EXPECT_EQ(remover->gameObject().transform().position().xy(), kRest);

    remover->gameObject().SetActive(true);
    // The count restarts at 0, so the remaining pimple makes it 1 of 2 and the tool stays out. Had
    // the old count survived, that contact would have been the second and finished the tool.
    EXPECT_EQ(remover->didTrigger, 0);
    EXPECT_FALSE(remover->taskDone);
    EXPECT_TRUE(remover->gameObject().GetComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(up->activeSelf()) << "shown whenever the tool is enabled";
    tw.Step();
    DragThrough(tw, &remover->gameObject(), {{200, 300}});
    EXPECT_EQ(remover->didTrigger, 1);
    EXPECT_TRUE(remover->gameObject().activeSelf());
}

TEST_F(DragFixture, ColliderManagerSwitchesEveryOtherColliderOfTheScene) {
    GameObject* a = Target("A", Tags::pimpleTag, {270, 300});
    GameObject* b = Target("B", Tags::eyeBrowTag, {200, 300});
    Drag* tool = Tool(Tags::tweezerTag);
    tool->ColliderManager(false);
    EXPECT_FALSE(a->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_FALSE(b->GetComponent<BoxCollider2D>()->enabled());
    // The tool's own collider is left out of the switch, so it stays enabled while the others are
    // off.
    EXPECT_TRUE(tool->gameObject().GetComponent<BoxCollider2D>()->enabled());
    tool->ColliderManager(true);
    EXPECT_TRUE(a->GetComponent<BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace henna::game
