# shellcheck shell=bash
# Sourced by the tests that drive real windows and servers.

# within SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS. On a machine busy
# with other builds and tests a server or a window can take long to come; a wait ends as soon as
# the condition holds, so the limits are generous.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
