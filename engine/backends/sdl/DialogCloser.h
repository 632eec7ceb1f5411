// DialogCloser: what the Escape key (the phone's back button) does.
//
// A dialog is an object tagged "Dialog". Escape closes the topmost one that is open (active
// in the hierarchy; topmost = drawn last). If the dialog holds an active, interactable button
// on an object tagged "DialogClose", that button is clicked, so the dialog's own close logic
// runs (sounds, events, an ad that pays nothing when closed early); otherwise the dialog
// object is simply hidden. With no dialog open, Escape does nothing.
#pragma once

namespace henna {
class World;
class GameObject;
}  // namespace henna

namespace henna::sdl {

/// Tag of an object Escape can close.
inline constexpr const char* kDialogTag = "Dialog";
/// Tag of the close button inside a dialog.
inline constexpr const char* kDialogCloseTag = "DialogClose";

/// The open dialog Escape would close, or nullptr.
[[nodiscard]] GameObject* TopDialog(const World& world);
/// Closes the topmost open dialog; false when none is open.
bool CloseTopDialog(World& world);

}  // namespace henna::sdl
