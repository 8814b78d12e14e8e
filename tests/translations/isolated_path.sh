#!/usr/bin/env bash
# Under a right-to-left language the error box's path keeps its own order: it
# is read isolated, left to right (U+2066 ... U+2069), so its slashes and the
# sentence's full stop stay where they belong.
#   isolated_path.sh TUMBLEBOX LOCALE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
label=$("$here/language_session.sh" "$1" "$2" | grep -P '^error box label\t' || true)
if ! grep -qP '\x{2066}<folder>/home\.htm\x{2069}' <<<"$label"; then
    echo "the path is not isolated: ${label:-no error box read}"
    exit 1
fi
