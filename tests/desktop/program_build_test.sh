#!/usr/bin/env bash
# Building the program alone, as scripts/run.sh does (cmake --build BUILD --target dorvelle),
# also writes the man page and the bash completion, so that cmake --install works right after
# it. Asks the build tool what that build runs, without running it.
# Usage: program_build_test.sh CMAKE BUILD_DIR
set -u
source "$(dirname "$0")/installed.sh"
cmake=$1
build=$2
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")
case $generator in
*Makefiles) plan=$("$cmake" --build "$build" --target dorvelle -- -n -B 2>&1) ;;
Ninja*) plan=$("$cmake" --build "$build" -- -t commands dorvelle 2>&1) ;;
*)
    echo "SKIP: cannot ask the $generator build tool for its commands"
    exit 0
    ;;
esac
grep -q 'dorvelle_docs.* man .*dorvelle\.1' <<<"$plan" ||
    fail "building the target dorvelle does not write the man page data/dorvelle.1"
grep -q 'gzip .*dorvelle\.1' <<<"$plan" ||
    fail "building the target dorvelle does not compress the man page to data/dorvelle.1.gz"
grep -q 'dorvelle_docs.* completion .*dorvelle\.bash-completion' <<<"$plan" ||
    fail "building the target dorvelle does not write the bash completion"
echo "PASS: building the program alone writes its man page and bash completion too"
