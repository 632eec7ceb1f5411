"""The two full-body characters: base pictures and their closed-eye overlays."""

import body
import face
import layout as L
from svgkit import Doc


def Register(reg):
    d = Doc(*L.BODY_SIZE)
    d.add(body.BrideBody(d), body.BrideHead(d))
    reg.put("bride_base", d)

    d = Doc(*L.BODY_SIZE)
    d.add(body.GroomBody(d), body.GroomHead(d))
    reg.put("groom_base", d)

    for name, rect, head, groom in (("bride_eye_blink", L.BRIDE_EYES, body.BRIDE_HEAD, False),
                                    ("groom_eye_blink", L.GROOM_EYES, body.GROOM_HEAD, True)):
        d = Doc(rect[2], rect[3], view=rect)
        d.add(face.Place(face.ClosedEyes(groom), head[0], head[1], head[2]))
        reg.put(name, d)
