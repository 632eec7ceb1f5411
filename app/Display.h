// Display: where the frames of a run go: a window with sound, or nowhere (headless), plus
// the screenshots of every scene when asked for.
//
// In main, in this order:
//   Display display(options.display, options.headless);
//   if (auto exit = display.Prepare()) return *exit;      // before the world exists
//   ... create the world ...
//   auto backend = display.Open(world, exit);             // before the first scene loads,
//   if (!backend) return exit;                            //   so its sounds can play
//   ... load the first scene, attach the other tools ...
//   display.Attach(hooks);
//   RunLoop(world, *backend, loop, hooks);
//   display.Finish(world);
#pragma once

#include <memory>
#include <optional>

#include "app/DisplayOptions.h"
#include "engine/backends/Backend.h"

namespace henna::app {

class Display {
  public:
    Display(DisplayOptions options, bool headless);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Checks the screenshot folder (made if missing). Returns exit code 2 with one message
    /// when it cannot be used, or nothing to go on.
    [[nodiscard]] std::optional<int> Prepare();
    /// The headless backend, or the window. When no window can be opened, says so and why
    /// on standard error, sets `exitCode` to 1 and returns nullptr.
    [[nodiscard]] std::unique_ptr<Backend> Open(World& world, int& exitCode);
    /// Chains the screenshot writer into the frame hooks (after any hook already there).
    void Attach(FrameHooks& hooks);
    /// Writes the running scene's picture if it has none yet.
    void Finish(World& world);
    /// Says why the game cannot start: one line on standard error, and for the window game
    /// also a message box (started from the desktop's menu, it has no terminal).
    void TellWhyNotStarting(const std::string& line);

  private:
    struct Parts;
    DisplayOptions options_;
    bool headless_ = false;
    std::unique_ptr<Parts> parts_;
};

}  // namespace henna::app
