"""The pause button and its "Leave to the main menu?" question, shared by the story scenes.

The button sits top left, clear of the coin display; it is the scene's back control, so the
back key presses it. The question covers the whole scene (no tap reaches what is behind it)
and stops the game's time while it is open; No (and the back key) closes it, Yes leaves
through the scene's loading bar to the main menu.

A final panel (the makeup's "Gorgeous!", the wedding's) covers the pause button, so it holds
`back_key_asks()`: the back key never leaves from there without the same question.
"""

from scenelib import obj, comp, image, text, call, button
from anim import pop_in

W, H = 540, 960
DARK = "#5a1f3aff"
LIGHT = "#fff6eaff"
PAUSE_SIZE = (72, 72)


def pause_button(pos, dialog="/Canvas/PauseDialog", click="/Audio/Click"):
    """The pause button at `pos` (relative to its parent's centre)."""
    return obj("Pause", pos, PAUSE_SIZE, [
        image("btn_pause", raycast=True),
        button(call(click, "AudioSource", "Play"), call(dialog, "PauseDialog", "Open")),
    ], tag="BackAction")


def back_key_asks(pos=(0, 0), dialog="/Canvas/PauseDialog", click="/Audio/Click"):
    """The back key's answer on a final panel (a child of a panel tagged "Dialog"): it opens
    the leave question instead of closing the panel. It has no picture, so no finger presses
    it; the back key finds it by its tag. `pos` puts it over the whole canvas."""
    return obj("BackKey", pos, (W, H), [
        button(call(click, "AudioSource", "Play"), call(dialog, "PauseDialog", "Open")),
    ], tag="DialogClose")


def pause_dialog(controller="/Controller", click="/Audio/Click"):
    """The question, as a child of the canvas (centred); drawn above the scene's panels."""
    me = "/Canvas/PauseDialog"

    def answer(name, x, method, colour=None, tag=None):
        return obj(name, (x, 50), (170, 76), [
            image("button_primary", color=colour, raycast=True),
            button(call(click, "AudioSource", "Play"), call(me, "PauseDialog", method)),
        ], [obj("Text", (0, 0), (150, 60), [text(name, 30, LIGHT, True)])], tag=tag)

    # The game's time stands still while it is open, so its pop-in runs on real time.
    return obj("PauseDialog", (0, 0), (W, H), [
        image(None, color="#00000099", raycast=True),
        comp("PauseDialog", storyScene=controller),
        pop_in([me + "/Panel/" + n for n in ("Title", "Yes", "No")], scale_time=0.3,
               next_delay=0, ignore_time=True),
    ], [
        obj("Panel", (0, 0), (480, 260), [image("panel")], [
            obj("Title", (0, -50), (400, 80), [text("Leave to the main menu?", 28, DARK, True)]),
            answer("Yes", -95, "LeaveToMenu"),
            answer("No", 95, "Resume", colour="#c9a9b8ff", tag="DialogClose"),
        ]),
    ], active=False, tag="Dialog")
