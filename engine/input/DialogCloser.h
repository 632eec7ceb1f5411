// DialogCloser: what the Escape key (the phone's back button) does.
//
// A dialog is an object tagged "Dialog". Escape closes the topmost one that is open (active
// in the hierarchy; topmost = drawn last). If the dialog holds an active, interactable button
// on an object tagged "DialogClose", that button is clicked, so the dialog's own close logic
// runs (sounds, events, an ad that pays nothing when closed early); otherwise the dialog
// object is simply hidden.
//
// With no dialog open, Escape presses the scene's back control: the button on an object
// tagged "BackAction" (a pause button, the menu's exit button) that is active, interactable
// and reachable, i.e. a tap on its centre would land on it rather than on a panel covering
// it. If several qualify the topmost wins; with none, Escape does nothing.
#pragma once

namespace henna {
class ObjectTree;
class GameObject;
class Button;

/// Tag of an object Escape can close.
inline constexpr const char* kDialogTag = "Dialog";
/// Tag of the close button inside a dialog.
inline constexpr const char* kDialogCloseTag = "DialogClose";
/// Tag of the button Escape presses when no dialog is open.
inline constexpr const char* kBackActionTag = "BackAction";

/// The open dialog Escape would close, or nullptr.
[[nodiscard]] GameObject* TopDialog(const ObjectTree& objects);
/// Closes the topmost open dialog; false when none is open.
bool CloseTopDialog(ObjectTree& objects);
/// The back control Escape would press with no dialog open, or nullptr.
[[nodiscard]] Button* BackActionButton(ObjectTree& objects);
/// The whole back-key rule: closes the top dialog, else presses the back control; false when
/// the key did nothing.
bool PressBackKey(ObjectTree& objects);

}  // namespace henna
