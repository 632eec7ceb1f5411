// WindowDriver: plays the real game window like a player, on a virtual X screen (Xvfb),
// with the pointer and keys moved by xdotool.
//
//   VirtualScreen screen;                    // starts Xvfb on a free display
//   GameWindow game(screen, {"--data-dir", dir});
//   game.WaitForLog("Scene loaded: GirlSpa", 30);
//   game.Click({270, 480});                  // window pixels (= canvas points at 540 x 960)
//   game.Drag({{100, 800}, {200, 300}});
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace henna::e2e {

/// Why the window cannot be driven here (a missing program), or nothing when it can.
[[nodiscard]] std::optional<std::string> WindowDrivingUnavailable();

/// An Xvfb server on a display of its own, stopped when this goes.
class VirtualScreen {
  public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    /// ":N", or "" when the server did not start.
    [[nodiscard]] const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

/// The game running in a window on `screen`, its output kept in a log file.
class GameWindow {
  public:
    GameWindow(const VirtualScreen& screen, const std::vector<std::string>& args);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Waits until the game's output holds `text` after position `from` (default: anywhere);
    /// returns the position just past it, or nothing after `seconds`.
    std::optional<std::size_t> WaitForLog(const std::string& text, double seconds,
                                          std::size_t from = 0);
    /// Everything the game wrote so far.
    [[nodiscard]] std::string Log() const;
    /// Waits for the window to be mapped; false after `seconds`.
    bool WaitForWindow(double seconds);
    /// The window's size in pixels.
    [[nodiscard]] Vec2 WindowSize();
    /// Presses and releases the left button at a window point.
    bool Click(Vec2 point);
    /// Presses at the first point, moves through the others in small steps, releases.
    bool Drag(const std::vector<Vec2>& points, float step = 6.0f);
    /// Sends a key (an X key name such as "Escape") to the window.
    bool Key(const std::string& key);
    /// True while the game runs.
    [[nodiscard]] bool Running();
    /// Asks the game to quit (as closing the window does) and waits; the exit status.
    int Close(double seconds = 10.0);

  private:
    bool Xdo(const std::string& arguments);

    std::string display_;
    std::filesystem::path logFile_;
    std::string window_;
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace henna::e2e
