// SceneDump: the current scene as JSON, for people and scripts that want to see what a scene
// holds (where a button is on screen, what an image shows, which objects are active).
//
//   {"scene": "GirlSpa", "frame": 60, "time": 1.0,
//    "screen": {"width": 540, "height": 960, "scale": 1, "offsetX": 0, "offsetY": 0},
//    "objects": [
//      {"path": "/Canvas/Tweezer", "tag": "Untagged", "activeSelf": true,
//       "activeInHierarchy": true, "keptAcrossLoads": false,
//       "rect": {"x": 20, "y": 700, "width": 80, "height": 120}, "center": [60, 760],
//       "components": [
//         {"type": "Image", "enabled": true, "sprite": "tool_tweezer",
//          "color": [1, 1, 1, 1], "alpha": 1, "fillAmount": 1, "fields": {...}},
//         {"type": "BoxCollider2D", "enabled": true, "isTrigger": false,
//          "rect": {...}, "center": [...], "fields": {...}}]}]}
//
// Objects come in drawing order (later is on top), inactive ones included. Rectangles are in
// screen points (the pointer's coordinates: what a recording for a replay needs), rotation
// ignored. "fields" holds every configured field of the component as a scene file writes it.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace henna {

class World;

/// The whole current scene of `world`.
[[nodiscard]] nlohmann::ordered_json DumpScene(World& world);
/// Writes DumpScene as indented text to `file` (atomically); false with `error` on failure.
[[nodiscard]] bool WriteSceneDump(World& world, const std::filesystem::path& file,
                                  std::string& error);

}  // namespace henna
