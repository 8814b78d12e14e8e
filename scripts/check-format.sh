#!/usr/bin/env bash
# Fails, naming the files, when a product source has drifted from .clang-format.
#   scripts/check-format.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
folders=(app accessibility ui hints skin input dice weblink assets base layout)
drifted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || drifted+=("$file")
done < <(git ls-files -z -- "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}")
if ((${#drifted[@]})); then
    echo "Not formatted as .clang-format says (clang-format -i FILE mends it):" >&2
    printf '  %s\n' "${drifted[@]}" >&2
    exit 1
fi
