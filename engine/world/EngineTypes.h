// Registers the engine's own component types (Image, Text, Button ...) for scene files.
#pragma once

namespace henna {

/// Safe to call more than once.
void RegisterEngineComponents();

}  // namespace henna
