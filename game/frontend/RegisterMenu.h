// Registers the consent dialog, the outbound link button and the main menu.
#pragma once

namespace henna::game {
void RegisterMenuComponents();
}
