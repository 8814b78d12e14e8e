#!/usr/bin/python3
# The real program on the screen under English and under a right-to-left
# language: a balloon's, the menu's and the help box's lines of text end flush
# on the left under English and flush on the right under the other, and the
# window itself, the skin with its dice, is drawn the same under both.
#   rtl_shots.py ENGLISH_PROGRAM RTL_PROGRAM RTL_SETTINGS
# A mouse user's path: the pointer on the disc for the balloon, a right-click
# for the menu, a click on its first entry for the help box.
import os
import subprocess
import sys
import time

WINDOW_SPOT = (230, 265)  # bare disc, as read_texts.py uses it
faults = []
MinLineRows = 5  # lower than any line of text in these fonts, higher than a row of dots


def shot():
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    # P6 <width> <height> <max> then RGB bytes.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:at + 1 + width * height * 3]


def pixel(image, x, y):
    width, _, data = image
    i = (y * width + x) * 3
    return data[i], data[i + 1], data[i + 2]


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def visible(process):
    if process.poll() is not None:
        sys.exit("the program ended")
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                          capture_output=True, text=True).stdout.split()


def until(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"{what} never came")


def changed(before, after):
    # The box of every pixel that differs.
    width, height, a = before
    b = after[2]
    xs, ys = [], []
    for y in range(height):
        row = slice(y * width * 3, (y + 1) * width * 3)
        if a[row] == b[row]:
            continue
        ys.append(y)
        line_a, line_b = a[row], b[row]
        for x in range(width):
            if line_a[x * 3:x * 3 + 3] != line_b[x * 3:x * 3 + 3]:
                xs.append(x)
    return (min(xs), min(ys), max(xs), max(ys)) if ys else None


def yellow(image):
    width, height, _ = image
    found = [(x, y) for y in range(0, height, 2) for x in range(0, width, 2)
             if pixel(image, x, y) == (255, 255, 0)]
    if not found:
        return None
    return (min(p[0] for p in found) - 1, min(p[1] for p in found) - 1,
            max(p[0] for p in found) + 1, max(p[1] for p in found) + 1)


def dark(rgb):
    return 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2] < 110


def lines(image, box, inside=lambda rgb: True):
    # The text's lines in a box: runs of rows holding dark pixels, each with its
    # leftmost and rightmost dark pixel, measured from the edges of what is
    # inside (the balloon's yellow) on that row.
    x0, y0, x1, y1 = box
    found, current = [], None
    for y in range(y0 + 2, y1 - 1):
        row = [x for x in range(x0, x1 + 1) if inside(pixel(image, x, y))]
        # Rows through the balloon's round ends and trail hold no text.
        xs = [] if not row or row[-1] - row[0] < (x1 - x0) // 2 else \
            [x for x in range(row[0] + 2, row[-1] - 1) if dark(pixel(image, x, y))]
        if xs:
            current = current or [min(xs), max(xs), row[0], row[-1], y, y]
            current[0], current[1] = min(current[0], min(xs)), max(current[1], max(xs))
            current[5] = y
        elif current:
            found.append(current)
            current = None
    if current:
        found.append(current)
    # A script's dots and marks above or below a line can stand apart from it
    # by a blank row (Arabic under Debian 13's fonts): a run of rows too low
    # for a line of text is one of those, not a line.
    tall = [run for run in found if run[5] - run[4] + 1 >= MinLineRows]
    return [run[:5] for run in (tall or found)]


def margins(found):
    return [(left - lo, hi - right) for left, right, lo, hi, _ in found]


def above_widest_gap(found):
    # The help text's lines, without the button's below the widest gap.
    gaps = [b[4] - a[4] for a, b in zip(found, found[1:])]
    return found[:gaps.index(max(gaps)) + 1] if gaps else found


def judge(what, spans, side):
    # The outer edge on the language's side is the same on every line, and the
    # other side's is not; where every line is as long as the others, the two
    # alignments look alike and the element tells nothing.
    if not spans:
        faults.append(f"{what}: no text found")
        return False
    near = [s[0] if side == "left" else s[1] for s in spans]
    far = [s[1] if side == "left" else s[0] for s in spans]
    print(f"{what}: (left, right) margins {spans}")
    if max(near) - min(near) > 2:
        faults.append(f"{what}: lines not flush {side}: (left, right) margins {spans}")
    return max(far) - min(far) >= 8


def session(program, settings, side, name):
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANG")}
    env.update(s.split("=", 1) for s in settings.split())
    process = subprocess.Popen([program], env=env)
    try:
        window = until("the window", lambda: visible(process))[0]
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
        x, y, w, h = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        xdotool("windowactivate", "--sync", window)
        xdotool("mousemove", 1, 1)
        time.sleep(1)
        base = shot()
        skin = [base[2][(row * base[0] + x) * 3:(row * base[0] + x + w) * 3] for row in range(y, y + h)]

        # Entered, then moved over: the hint waits for the pointer to rest.
        for step in (5, 0):
            xdotool("mousemove", x + WINDOW_SPOT[0] - step, y + WINDOW_SPOT[1])
            time.sleep(0.3)
        balloon_shot = until("the balloon", lambda: (lambda s: s if yellow(s) else None)(shot()))
        told = judge(f"{name} balloon", margins(lines(balloon_shot, yellow(balloon_shot), lambda rgb: rgb == (255, 255, 0))),
              side)
        xdotool("mousemove", 1, 1)
        until("the balloon's end", lambda: yellow(shot()) is None)

        xdotool("mousemove", x + WINDOW_SPOT[0], y + WINDOW_SPOT[1], "click", 3)
        time.sleep(0.7)
        xdotool("mousemove", 1, 1)
        time.sleep(0.5)
        menu_shot = shot()
        menu = until("the menu", lambda: changed(base, menu_shot))
        told += judge(f"{name} menu", margins(lines(menu_shot, menu)), side)

        # The first entry: its middle, a third of the way down the menu's two.
        xdotool("mousemove", (menu[0] + menu[2]) // 2, menu[1] + (menu[3] - menu[1]) // 4, "click", 1)
        xdotool("mousemove", 1, 1)
        time.sleep(1)
        others = until("the help box", lambda: [w for w in visible(process) if w != window])
        time.sleep(1)
        help_shot = shot()
        # Its own window, inside the window manager's frame.
        info = subprocess.run(["xwininfo", "-id", others[0]], check=True, capture_output=True, text=True).stdout
        place = {k.strip(): v.strip() for k, _, v in (line.partition(":") for line in info.splitlines())}
        bx, by = int(place["Absolute upper-left X"]), int(place["Absolute upper-left Y"])
        bw, bh = int(place["Width"]), int(place["Height"])
        told += judge(f"{name} help box", margins(above_widest_gap(lines(help_shot, (bx, by, bx + bw - 1, by + bh - 1)))), side)
        if not told:
            faults.append(f"{name}: every element's lines are alike in length: the side they keep to is not seen")
        return skin
    finally:
        process.kill()
        process.wait()


english = session(sys.argv[1], "LANG=en_US.UTF-8", "left", "English")
other = session(sys.argv[2], sys.argv[3], "right", sys.argv[3])
if english != other:
    faults.append("the window is drawn differently under the right-to-left language")
if faults:
    sys.exit("\n".join(faults))
