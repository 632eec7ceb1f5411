// Escape closes the top dialog: through its close button when it has one.
#include <gtest/gtest.h>

#include "engine/backends/sdl/DialogCloser.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"

namespace henna::sdl {
namespace {

// Builds small worlds of tagged objects and checks which dialog is found on top and what closing
// it does. The helper tags an object as a dialog; a child with the close tag and a Button gives it
// a close button. Closing either clicks that button or hides the dialog itself, and the result
// tells whether there was one to close.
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
    // Created last, so it would be the top one if inactive dialogs were not passed over.
    GameObject* closed = Dialog(tw, "Closed", canvas);
    closed->SetActive(false);

    EXPECT_EQ(TopDialog(tw.world()), upper);
    EXPECT_TRUE(CloseTopDialog(tw.world()));
    EXPECT_FALSE(upper->activeSelf());
    EXPECT_TRUE(lower->activeSelf());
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
    button->AddListener([&] { ++clicks; });

    EXPECT_TRUE(CloseTopDialog(tw.world()));
    EXPECT_EQ(clicks, 1);
    // The listener only counts clicks, so a dialog still active here shows that nothing else hid
    // it.
    EXPECT_TRUE(ad->activeSelf()) << "the button decides how the dialog closes";
}

TEST(DialogCloser, AnUnusableCloseButtonFallsBackToHidingTheDialog) {
    TestWorld tw;
    GameObject* dialog = Dialog(tw, "Dialog");
    GameObject* close = tw.Create("Close", dialog);
    close->SetTag(kDialogCloseTag);
    Button* button = close->AddComponent<Button>();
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
    // Inner stays active itself; only its parent is switched off, so checking the dialog's own
    // flag would not be enough.
    Dialog(tw, "Inner", panel);
    panel->SetActive(false);
    EXPECT_EQ(TopDialog(tw.world()), nullptr);
    EXPECT_FALSE(CloseTopDialog(tw.world()));
}

}  // namespace
}  // namespace henna::sdl
