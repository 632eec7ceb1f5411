/*
 * Pushes key changes into a world's KeyboardState and checks what the static Keyboard queries
 * answer after each Step, which is when the pushed changes become visible.
 */
#include <gtest/gtest.h>

#include "engine/input/Keyboard.h"
#include "engine/testing/TestWorld.h"
#include "engine/world/World.h"

namespace henna {
namespace {

TEST(Keyboard, KeysAreHeldBetweenTheirPressAndReleaseFrames) {
    TestWorld tw;
    KeyboardState& keys = tw.world().keyboard();
    keys.Push(Key::Space, true);
    tw.Step();
    EXPECT_TRUE(Keyboard::GetKeyDown(Key::Space));
    EXPECT_TRUE(Keyboard::GetKey(Key::Space));
    tw.Step();
    // The press is reported for one frame only, while GetKey stays true until a release arrives.
    EXPECT_FALSE(Keyboard::GetKeyDown(Key::Space));
    EXPECT_TRUE(Keyboard::GetKey(Key::Space));
    keys.Push(Key::Space, false);
    tw.Step();
    EXPECT_TRUE(Keyboard::GetKeyUp(Key::Space));
    EXPECT_FALSE(Keyboard::GetKey(Key::Space));

    // A tap inside one frame still counts as a press; losing focus lets go of held keys.
    keys.Push(Key::P, true);
    keys.Push(Key::P, false);
    keys.Push(Key::Left, true);
    tw.Step();
    EXPECT_TRUE(Keyboard::GetKeyDown(Key::P));
    EXPECT_TRUE(Keyboard::GetKey(Key::Left));
    // The release shows up at the next Step as an ordinary GetKeyUp, so code waiting for one is
    // not left hanging.
    keys.ReleaseAll();
    tw.Step();
    EXPECT_FALSE(Keyboard::GetKey(Key::Left));
    EXPECT_TRUE(Keyboard::GetKeyUp(Key::Left));
}

}  // namespace
}  // namespace henna
