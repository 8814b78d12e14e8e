#!/usr/bin/env bash
# Fails, naming the files, when a product source has drifted from .clang-format.
#   scripts/check-format.sh
# The tree is kept so that clang-format 14 (Debian 12) and 19 (Debian 13) give
# the same verdict: where the two would lay out a line differently, the line
# is written in a form both leave alone (a value initialised with "= {}").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
folders=(app accessibility ui hints skin input dice weblink language assets base layout)
files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
((${#files[@]})) || { echo "check-format.sh: no product sources found" >&2; exit 1; }
drifted=()
for file in "${files[@]}"; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || drifted+=("$file")
done
if ((${#drifted[@]})); then
    echo "Not formatted as .clang-format says (clang-format -i FILE mends it; $(clang-format --version | head -n1)):" >&2
    printf '  %s\n' "${drifted[@]}" >&2
    exit 1
fi
