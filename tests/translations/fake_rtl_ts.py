#!/usr/bin/python3
# Makes a right-to-left stand-in translation from any of the program's .ts
# files: each English word becomes as many Hebrew letters, so lines keep their
# lengths and breaks, and placeholders stay.
#   fake_rtl_ts.py SOURCE_TS LANGUAGE OUT_TS
import re
import sys

LETTERS = "אבגדהוזחטיכלמנסעפצקרשת"


def hebrew(text):
    # Tags (<byte value="xd"/>) and entities (&amp;) stay as they are.
    out = []
    for part in re.split(r"(<[^>]+>|&\w+;|&#\w+;|%\d|%n)", text):
        if part.startswith(("<", "&", "%")):
            out.append(part)
        else:
            # Every word from the same letter, so each line's first glyph is alike.
            out.append(re.sub(r"[^\W\d_]+", lambda m: "".join(
                LETTERS[i % len(LETTERS)] for i in range(len(m.group()))), part))
    return "".join(out)


ts = open(sys.argv[1], encoding="utf-8").read()
ts = re.sub(r'language="[^"]*"', f'language="{sys.argv[2]}"', ts, count=1)


def message(m):
    source = re.search(r"<source>(.*?)</source>", m.group(), re.S).group(1)
    text = m.group().replace(' type="unfinished"', "")
    # Each plural form, or the one translation, becomes the source in Hebrew letters.
    if "<numerusform" in text:
        return re.sub(r"(<numerusform[^>]*>).*?(</numerusform>)", lambda n: n.group(1) + hebrew(source) + n.group(2),
                      text, flags=re.S)
    return re.sub(r"(<translation[^>]*>).*?(</translation>)", lambda t: t.group(1) + hebrew(source) + t.group(2),
                  text, flags=re.S)


open(sys.argv[3], "w", encoding="utf-8").write(re.sub(r"<message.*?</message>", message, ts, flags=re.S))
