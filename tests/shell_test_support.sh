# shellcheck shell=bash
# Sourced by the shell tests: a scratch folder removed when the test ends, and failures counted so
# that one run reports them all.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# all_passed MESSAGE: ends the test, failed when anything failed, else saying MESSAGE.
all_passed() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$1"
}
