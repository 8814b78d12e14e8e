#!/usr/bin/env python3
# A translation's words for one English text, from its .ts file, as a screen
# reader should hear them.
#   ts_words.py TS SOURCE [ARG...]       the text, %1... filled with ARG...
#   ts_words.py --re TS SOURCE [ERE...]  an ERE for it, %1... standing for ERE...
# A text with plural forms gives a line each (and --re one ERE for any of them).
# An English text with no translation in the file is a fault, not an English guess.
import re
import sys
import xml.etree.ElementTree as ET

as_re = sys.argv[1] == "--re"
ts, source, args = sys.argv[1 + as_re], sys.argv[2 + as_re], sys.argv[3 + as_re:]

forms = set()
plural_forms = False
for message in ET.parse(ts).getroot().iter("message"):
    if message.findtext("source") == source:
        translation = message.find("translation")
        plural = translation.findall("numerusform")
        plural_forms |= bool(plural)
        forms.update(f.text or "" for f in plural or [translation])
forms.discard("")
if not forms or (len(forms) > 1 and not plural_forms):
    sys.exit(f"{ts}: {len(forms)} translations of {source!r}")


def filled(form):
    parts = re.split(r"%([0-9])", form)
    out = []
    for i, part in enumerate(parts):
        if i % 2:
            out.append(args[int(part) - 1])
        else:
            out.append(re.sub(r"([][.*+?^$(){}|\\])", r"\\\1", part) if as_re else part)
    return "".join(out)


lines = sorted({filled(f) for f in forms})
print("(" + "|".join(lines) + ")" if as_re else "\n".join(lines))
