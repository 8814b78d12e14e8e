#!/usr/bin/env bash
# The two commands' builds in a folder of their own, dry: cmake configures as
# it would, and each build lists the commands ninja would run for the targets
# asked for (all when none): the run command's first build makes the program
# and the tools that make its pictures and no test; the test command's, in
# the same folder, configures the tests and builds them.
#   run_builds_only_the_program.sh SOURCE_DIR WORK_DIR
set -euo pipefail
root=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
real=$(command -v cmake)
cat >"$work/bin/cmake" <<SHIM
#!/usr/bin/env bash
[[ \$1 == --build ]] || exec "$real" "\$@"
folder=\$2
shift 2
targets=()
while ((\$#)); do
    [[ \$1 == --target ]] && { targets+=("\$2"); shift; }
    shift
done
exec ninja -C "\$folder" -t commands "\${targets[@]:-all}"
SHIM
chmod +x "$work/bin/cmake"
build=$work/build
fail() {
    echo "FAIL: $1" >&2
    exit 1
}

PATH=$work/bin:$PATH "$root/scripts/bootstrap.sh" "$build" >"$work/run-steps"
grep -q -- "-o tumblebox " "$work/run-steps" || fail "the run command does not build the program"
for tool in tumblebox-artpack tumblebox-artcheck; do
    grep -q -- "-o tools/[a-z]*/$tool " "$work/run-steps" || fail "the run command does not build $tool"
done
if grep -E -m3 -- "-o (tests|tools/artgen)/" "$work/run-steps"; then
    fail "the run command builds what only the tests need"
fi
if "$real" --build "$build" --target help | grep -E -m3 "^test_[a-z0-9_]*: "; then
    fail "the run command's folder has tests configured"
fi

PATH=$work/bin:$PATH "$root/scripts/bootstrap.sh" --tests "$build" >"$work/test-steps"
grep -q -- "-o tests/[a-z]*/test_" "$work/test-steps" || fail "the test command does not build the tests"
grep -q -- "-o tools/artgen/tumblebox-artgen " "$work/test-steps" ||
    fail "the test command does not build the art generator"
rm -rf "$work"
