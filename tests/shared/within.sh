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

# started_or_skip PID SERVER PROGRAM LOG READY...: waits until the command READY succeeds or the
# process PID, a SERVER that PROGRAM started, has ended. Where READY never succeeded, says that no
# SERVER can be started here, with what PROGRAM wrote into LOG, and exits 77, "skipped".
started_or_skip() {
    local pid="$1" server="$2" program="$3" log="$4"
    shift 4
    within 60 ready_or_ended "$pid" "$@"
    if ! "$@"; then
        echo "SKIP: no $server can be started here. $program said:"
        cat "$log"
        exit 77
    fi
}

# ready_or_ended PID READY...: whether READY succeeds or the process PID has ended.
ready_or_ended() {
    local pid="$1"
    shift
    "$@" || ! kill -0 "$pid" 2>/dev/null
}
