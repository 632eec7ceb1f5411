// Escape closes the top dialog (through its close button when it has one); with no dialog open
// it presses the scene's back control.
#include <gtest/gtest.h>

#include "engine/input/DialogCloser.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace henna {
namespace {

// The tag alone makes the object a dialog for TopDialog and CloseTopDialog; no Image or Button is
// added. A null parent creates it without one.
GameObject* Dialog(TestWorld& tw, const std::string& name, GameObject* parent = nullptr) {
    GameObject* d = tw.Create(name, parent);
    d->SetTag(kDialogTag);
    return d;
}

TEST(DialogCloser, TheTopmostOpenDialogIsHidden) {
    TestWorld tw;
    GameObject* canvas = tw.Create("Canvas");
    GameObject* lower = Dialog(tw, "Settings", canvas);
    GameObject* upper = Dialog(tw, "Exit", canvas);
    // Created last under the same canvas, this one would be topmost if it were active. Expecting
    // `upper` below therefore checks two rules: a later sibling ranks higher, and an inactive
    // dialog is skipped.
    GameObject* closed = Dialog(tw, "Closed", canvas);
    closed->SetActive(false);

    EXPECT_EQ(TopDialog(tw.world()), upper);
    EXPECT_TRUE(CloseTopDialog(tw.world()));
    EXPECT_FALSE(upper->activeSelf());
    EXPECT_TRUE(lower->activeSelf());
    // `upper` is inactive by now, so the same call reaches `lower`; a third call finds no open
    // dialog and returns false.
    EXPECT_TRUE(CloseTopDialog(tw.world()));
    EXPECT_FALSE(lower->activeSelf());
    EXPECT_FALSE(CloseTopDialog(tw.world())) << "nothing left to close";
    EXPECT_FALSE(closed->activeSelf());
}

TEST(DialogCloser, ADialogWithACloseButtonIsClosedByClickingIt) {
    TestWorld tw;
    GameObject* ad = Dialog(tw, "AdOverlay");
    GameObject* close = tw.Create("Close", ad);
    close->SetTag(kDialogCloseTag);
    Button* button = close->AddComponent<Button>();
    int clicks = 0;
    // The listener only counts and hides nothing, so the dialog still being active afterwards
    // proves that CloseTopDialog does not also hide it after the click.
    button->AddListener([&] { ++clicks; });

    EXPECT_TRUE(CloseTopDialog(tw.world()));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ad->activeSelf()) << "the button decides how the dialog closes";
}

TEST(DialogCloser, AnUnusableCloseButtonFallsBackToHidingTheDialog) {
    TestWorld tw;
    GameObject* dialog = Dialog(tw, "Dialog");
    GameObject* close = tw.Create("Close", dialog);
    close->SetTag(kDialogCloseTag);
    Button* button = close->AddComponent<Button>();
    // With the button not interactable, a click could not dismiss the dialog, so the key has to
    // hide it directly and the listener must stay silent.
    button->interactable = false;
    int clicks = 0;
    button->AddListener([&] { ++clicks; });

    EXPECT_TRUE(CloseTopDialog(tw.world()));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(dialog->activeSelf());
}

TEST(DialogCloser, ADialogInsideAHiddenPanelIsNotOpen) {
    TestWorld tw;
    GameObject* panel = tw.Create("Panel");
    Dialog(tw, "Inner", panel);
    // Only the parent is switched off; the dialog's own active flag is untouched. Looking at that
    // flag alone would wrongly report the dialog as open.
    panel->SetActive(false);
    EXPECT_EQ(TopDialog(tw.world()), nullptr);
    EXPECT_FALSE(CloseTopDialog(tw.world()));
}

/// A pressable button at a canvas point: raycast image, button, counting clicks in `clicks`.
Button* PressableButton(TestWorld& tw, const std::string& name, Vec2 at, int& clicks,
                        const char* tag = kBackActionTag, GameObject* parent = nullptr) {
    GameObject* o = tw.Create(name, parent);
    // A null tag leaves the button untagged, so it does not count as a back control.
    if (tag) o->SetTag(tag);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    o->transform().SetSize({64, 64});
    o->AddComponent<Image>()->raycastTarget = true;
    auto* b = o->AddComponent<Button>();
    // The listener keeps a reference to the caller's counter, which must still exist whenever the
    // button is clicked.
    b->AddListener([&clicks] { ++clicks; });
    return b;
}

// One row of the table: `arrange` changes the scene after the back control is made and before the
// key is pressed.
struct BackKeyCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture and must work through
    // these two arguments.
    void (*arrange)(TestWorld& tw, Button& back);
    bool pressed;  ///< the back control is clicked
};

const BackKeyCase kBackKeyCases[] = {
    {"a usable back control is pressed", [](TestWorld&, Button&) {}, true},
    {"a hidden back control is not", [](TestWorld&, Button& b) { b.gameObject().SetActive(false); },
     false},
    {"a disabled back control is not", [](TestWorld&, Button& b) { b.interactable = false; },
     false},
    {"an untagged button is no back control",
     [](TestWorld&, Button& b) { b.gameObject().SetTag(""); }, false},
    {"a back control under a full-screen panel is out of reach",
     [](TestWorld& tw, Button&) {
         // Created after the back control, so it lies above it. Centred at (270, 480) with size
         // 540 x 960, it spans x 0 to 540 and y 0 to 960, which includes the button at (50, 50).
         GameObject* loading = tw.Create("LoadingPanel");
         loading->transform().SetLocalPosition({270, 480, 0});
         loading->transform().SetSize({540, 960});
         loading->AddComponent<Image>()->raycastTarget = true;
     },
     false},
    {"a panel that does not cover it leaves it in reach",
     [](TestWorld& tw, Button&) {
         // Also above the back control in order, but it spans y 850 to 950 while the button spans
         // 18 to 82, so they never overlap.
         GameObject* strip = tw.Create("Strip");
         strip->transform().SetLocalPosition({270, 900, 0});
         strip->transform().SetSize({540, 100});
         strip->AddComponent<Image>()->raycastTarget = true;
     },
     true},
};

TEST(DialogCloser, WithNoDialogOpenTheBackKeyPressesTheSceneBackControl) {
    for (const BackKeyCase& c : kBackKeyCases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each row keeps one row's panels and disabled buttons out of the next.
        TestWorld tw;
        int clicks = 0;
        Button* back = PressableButton(tw, "Pause", {50, 50}, clicks);
        c.arrange(tw, *back);
        EXPECT_EQ(PressBackKey(tw.world()), c.pressed);
        EXPECT_EQ(clicks, c.pressed ? 1 : 0);
    }
}

TEST(DialogCloser, AnOpenDialogIsClosedFirstAndTheBackControlWaits) {
    TestWorld tw;
    int backClicks = 0, otherClicks = 0;
    PressableButton(tw, "Pause", {50, 50}, backClicks);
    GameObject* dialog = Dialog(tw, "LeaveDialog");
    // The dialog spans x 70 to 470 and y 600 to 800, clear of the button at (50, 50). The back
    // control is thus held off by the dialog being open, not by being covered.
    dialog->transform().SetLocalPosition({270, 700, 0});
    dialog->transform().SetSize({400, 200});

    EXPECT_TRUE(PressBackKey(tw.world()));
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(backClicks, 0) << "one key press does one thing";
    EXPECT_TRUE(PressBackKey(tw.world()));
    EXPECT_EQ(backClicks, 1);

    // Two usable back controls: the one drawn on top is the scene's.
    PressableButton(tw, "Home", {300, 50}, otherClicks);
    // Home spans x 268 to 332 and Pause 18 to 82, so neither covers the other and creation order
    // decides. `backClicks` keeps its 1 from the previous press.
    EXPECT_TRUE(PressBackKey(tw.world()));
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(otherClicks, 1);
}

}  // namespace
}  // namespace henna
