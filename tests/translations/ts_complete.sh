#!/usr/bin/env bash
# Reads the program's sources anew into a copy of each translation, as
# update_translations does, and fails where a copy then holds a text with no
# translation, or one the code no longer has.
#   ts_complete.sh LUPDATE SOURCE_ROOT
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/tumblebox_*.ts "$work/"
folders=()
for folder in layout base language assets dice weblink input skin hints ui accessibility app; do
    folders+=("$root/$folder")
done
"$lupdate" -silent -locations none -no-obsolete -extensions h,cpp "${folders[@]}" -ts "$work"/tumblebox_*.ts
status=0
for ts in "$work"/tumblebox_*.ts; do
    name=$(basename "$ts")
    count=$(grep -cE 'type="(unfinished|obsolete|vanished)"' "$ts" || true)
    if [[ $count != 0 ]]; then
        echo "$name: $count texts without a translation, or gone from the code"
        grep -B2 -E 'type="(unfinished|obsolete|vanished)"' "$ts" | grep '<source>' || true
        status=1
    fi
    # What lupdate writes back must be what is checked in, so the file is its own.
    cmp -s "$ts" "$root/translations/$name" || { echo "$name: not as lupdate writes it"; diff "$root/translations/$name" "$ts" | head; status=1; }
done
exit $status
