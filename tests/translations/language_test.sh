#!/usr/bin/env bash
# One locale's test: reads the program's texts under it and judges them.
#   language_test.sh TUMBLEBOX LOCALE english[=LOCALE_TOLD]|TS_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
read=$(mktemp)
trap 'rm -f "$read"' EXIT
"$here/language_session.sh" "$1" "$2" >"$read"
if [[ $3 == english ]]; then
    /usr/bin/python3 "$here/check_texts.py" "$read" "$here/english.txt"
elif [[ $3 == english=* ]]; then
    /usr/bin/python3 "$here/check_texts.py" "$read" "$here/english.txt" "${3#english=}"
else
    /usr/bin/python3 "$here/check_texts.py" "$read" "$here/english.txt" "$3"
fi
