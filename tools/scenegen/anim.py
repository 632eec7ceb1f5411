"""Interface animation for the scene generators: pop-ins, sways, drifts, breathing buttons and
the music that plays on across the scenes sharing a tune.

    obj("Menu", ..., [pop_in(["/Canvas/Menu/Play", "/Canvas/Menu/Settings"])])
    obj("Lantern", ..., [image("lantern"), sway(8, 1.6, pause=(0.2, 1.5))])
    obj("PlayBreath", ..., [breathe()], [the button])   # a child breathes, its parent pops

A new tween of one kind replaces the running one on an object, so an object that pops in
and also breathes gets the two on a parent and a child. Pop-ins end at the rest scale (1), so
buttons are where the player (and the bot) expects them once they have appeared.
"""

from scenelib import obj, comp


def buttons_among(children, first=(), skip=()):
    """Names of the objects among `children` that carry a Button, `first` ones first, leaving
    out `skip` (objects the game shows and hides itself). Taking them from the list keeps a
    button added later in the pop-in."""
    names = [c["name"] for c in children
             if any(k["type"] == "Button" for k in c.get("components", []))
             and c["name"] not in skip]
    return [n for n in first if n in names] + [n for n in names if n not in first]


def bg_music(clip):
    """The scene's tune as a root object that outlives the scene while the next one plays the
    same tune. The controller comes first, so a duplicate is gone before its source wakes."""
    return obj("Music", (0, 0), (1, 1), [
        comp("BgSoundController"),
        comp("AudioSource", clip=clip, loop=True, playOnAwake=True),
    ])


def pop_in(items, rest=(), ease="easeOutBack", scale_time=0.35, next_delay=0.08,
           initial_delay=None, ignore_time=None, spin=None, turns=None, from_to=None,
           alpha=None, appear_time=None, loop=None):
    """Items (object paths) pop in one after another; `rest` is shown when they are done.
    `ignore_time` for panels shown while the game is paused (time scale 0). `spin` is the
    axis ("x", "y", "z") of a spin of `turns` degrees as each item grows. `from_to` is a pair
    of start and end scales; `alpha` fades the items' images in (white images only)."""
    fields = dict(scaleAbleItems=list(items), nonScaleAbleItems=list(rest),
                  scaleTime=scale_time, nextScaleDelay=next_delay, scaleType=ease)
    if initial_delay:
        fields.update(isInitialDelay=True, initialDelay=initial_delay)
    if ignore_time:
        fields["ignoreTime"] = True
    if spin:
        fields["animationType"] = {"x": "secondAnimType", "y": "thirdAnimType",
                                   "z": "forthAnimType"}[spin]
        fields["noOfRotations"] = turns if turns is not None else 360
    if from_to:
        fields.update(fromTo=True, scaleFrom=list(from_to[0]), scaleTo=list(from_to[1]))
    if alpha:
        fields["alphaChange"] = True
        if appear_time:
            fields["appearTime"] = appear_time
    if loop:
        fields["inLoop"] = True
    return comp("UIAnimationsManager", **fields)


def _pause(kind, pause):
    """Fixed (a number) or random (a (min, max) pair) pause fields of one tween kind."""
    if pause is None:
        return {}
    if isinstance(pause, (int, float)):
        return {f"fix{kind}Delay": True, f"fix{kind}DelayValue": pause}
    return {f"random{kind}Delay": True, f"min{kind}DelayValue": pause[0],
            f"max{kind}DelayValue": pause[1]}


def sway(angle, time, pause=None, ease="linear", when_enabled=None):
    """Rotation ping-pong about z from the object's rest angle to `angle` degrees, resting
    `pause` (seconds, or a (min, max) pair for a random rest) at each end."""
    props = dict(rotateNow="yes", easeType=ease, loopType="pingPong", rotationType="angle",
                 rotationAngle=[0, 0, angle], rotationTime=time, isLocal=True,
                 **_pause("Rotation", pause))
    return comp("MRS_Manager", isWhenEnabled=when_enabled, rotationProps=props)


def drift(to, time, loop="pingPong", pause=None, ease="linear", from_current=True,
          start=None):
    """Moves the object (local points) to `to` and back, or round again with loop="loop".
    With `from_current` every start begins where the object first stood; `start` instead
    puts it at that point before each move."""
    props = dict(moveNow="yes", easeType=ease, loopType=loop, moveToPosition=[to[0], to[1], 0],
                 moveTime=time, isLocal=True, **_pause("Move", pause))
    if start is not None:
        props.update(moveFrom=True, moveFromPosition=[start[0], start[1], 0])
    elif from_current:
        props["fromCurrentPosition"] = True
    return comp("MRS_Manager", movementProps=props)


def breathe(amount=1.06, time=0.7, pause=None, when_enabled=True, initial_delay=None):
    """Scale ping-pong between 1 and `amount`: a button that invites a press."""
    props = dict(scaleNow="yes", easeType="linear", loopType="pingPong", fromTo=True,
                 scaleFrom=[1, 1, 1], scaleTo=[amount, amount, 1], scaleTime=time,
                 isLocal=True, **_pause("Scale", pause))
    fields = dict(isWhenEnabled=when_enabled, scaleProps=props)
    if initial_delay:
        fields.update(isInitialDelay=True, initialDelay=initial_delay)
    return comp("MRS_Manager", **fields)


def hanging(name, sprite, size, top, angle, time, pause, scale=1.0):
    """A decoration hung by its top edge at `top` (the parent's point it hangs from), swaying
    about that point: the sway turns a holder there, the picture hangs below it."""
    w, h = size[0] * scale, size[1] * scale
    # It starts tilted one way and swings to the same angle the other way.
    return obj(name, top, (1, 1), [sway(angle, time, pause=pause)], rotation=-angle, children=[
        obj("Picture", (0, h / 2), (w, h), [comp("Image", sprite=sprite)]),
    ])




def falling_petal(name, start, fall, time, pause, turns=1, size=(30, 24)):
    """A petal that floats down by `fall` (dx, dy points) from `start`, turning `turns` whole
    turns on the way, and starts again from the top after `pause`."""
    move = dict(moveNow="yes", easeType="linear", loopType="loop", fromCurrentPosition=True,
                moveToPosition=[start[0] + fall[0], start[1] + fall[1], 0], moveTime=time,
                isLocal=True, **_pause("Move", pause))
    spin = dict(rotateNow="yes", easeType="linear", loopType="loop", rotationType="rotations",
                rotationAngle=[0, 0, turns], rotationTime=time, isLocal=True,
                **_pause("Rotation", pause))
    return obj(name, start, size, [comp("Image", sprite="deco_petal"),
                                   comp("MRS_Manager", movementProps=move, rotationProps=spin)])
