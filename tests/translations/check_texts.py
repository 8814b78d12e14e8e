#!/usr/bin/python3
# Judges what language_session.sh read from the program.
#   check_texts.py READ ENGLISH [LOCALE]   every text is byte for byte the English
#                                          one (and the program tells it speaks LOCALE)
#   check_texts.py READ ENGLISH TS_FILE    every text differs from the English one and
#                                          is made of that translation's own words, and
#                                          the program tells it speaks that language
# The locale told is judged apart from the texts. With TEXTS_HELP_FIRST=1 the
# help box's button must be Qt's translated word, not English's (as in Spanish).
import os
import re
import sys
import xml.etree.ElementTree as ET


def told_locale(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("locale\t"):
                return line.rstrip("\n").partition("\t")[2]
    return None


def texts(path):
    with open(path, encoding="utf-8", newline="") as f:
        # Lines without a tab are the buses' own chatter.
        return [line.rstrip("\n") for line in f if "\t" in line and not line.startswith("locale\t")]


read, english = texts(sys.argv[1]), texts(sys.argv[2])
told = told_locale(sys.argv[1])
if len(sys.argv) == 3 or not sys.argv[3].endswith(".ts"):
    if len(sys.argv) == 4 and told != sys.argv[3]:
        sys.exit(f"the program tells it speaks {told!r}, not {sys.argv[3]!r}")
    if read != english:
        for got, want in zip(read, english):
            if got != want:
                print(f"got  {got!r}\nwant {want!r}")
        sys.exit(f"{len(read)} lines read, {len(english)} expected: not the English texts")
    sys.exit(0)

# The translation's words, split at its placeholders: each text read must hold one.
language = ET.parse(sys.argv[3]).getroot().get("language")
if not told or told.split("_")[0] != language.split("_")[0]:
    sys.exit(f"the program tells it speaks {told!r}, not {language!r}")
pieces = set()
def lines(element):
    # A carriage return is written <byte value="xd"/>; the reader shows line breaks as \n.
    yield element.text or ""
    for child in element:
        yield "\\n"
        yield child.tail or ""


for message in ET.parse(sys.argv[3]).getroot().iter("message"):
    translation = "".join(lines(message.find("translation")))
    for piece in re.split(r"%\d|\\n", translation):
        if len(piece.strip(" ,.、。，：:")) >= 2:
            pieces.add(piece)

# What stays as it is in every language: the name; and the boxes' buttons are
# Qt's own words (OK, or Aceptar, 确定...), from Qt's translations.
STAYS = {"Tumblebox", ""}
QT_OWN = {"help box push button", "error box push button"}
if len(read) != len(english):
    sys.exit(f"{len(read)} lines read, {len(english)} in English")
faults = []
help_first = os.environ.get("TEXTS_HELP_FIRST") == "1"
if help_first and read and read[1:2] == ["filler description\t"]:
    # The window tells its keys only until it first gives the keyboard away, as to the box.
    read, english = read[:1] + read[2:], english[:1] + english[2:]
# A screen reader user looks for a button by the name the help gives it, the
# caption painted on it.
names = [line.partition("\t")[2] for line in read if line.startswith("push button name\t")]
help_text = next((line.partition("\t")[2] for line in read if line.startswith("help box label\t")), "")
for caption, name in zip(("ROLL", "CLEAR"), names[5:7]):
    if caption in help_text and caption.lower() not in name.lower():
        faults.append(f"the help names {caption}, the screen reader {name!r}")
for line in read:
    text = line.partition("\t")[2]
    # A space after a full-width mark is one too many; a braille display shows it.
    if re.search(r"[。，、！？：；] ", text):
        faults.append(f"a space after a full-width mark: {line!r}")
    # Direction marks belong to the drawing, not to what is read; isolates
    # keep a path whole inside right-to-left text, and speech passes over them.
    if re.search("[\u200e\u200f\u202a-\u202e]", text):
        faults.append(f"a direction mark: {line!r}")
for got, want in zip(read, english):
    what, _, text = got.partition("\t")
    if what != want.partition("\t")[0]:
        faults.append(f"read {what!r} where English has {want!r}")
    elif what == "help box push button" and help_first and got == want:
        faults.append(f"Qt's own word still English: {got!r}")
    elif what in QT_OWN or (text in STAYS and text == want.partition("\t")[2]):
        continue
    elif got == want:
        faults.append(f"still English: {got!r}")
    elif not any(piece in text for piece in pieces):
        faults.append(f"not the translation's own: {got!r}")
if faults:
    sys.exit("\n".join(faults))
