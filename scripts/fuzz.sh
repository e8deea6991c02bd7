#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build: first it replays each input kept in
# fuzz/regressions/<target>/, so that a crash once fixed stays fixed, then it fuzzes the target
# for a bounded time from its committed seeds in fuzz/corpus/<target>/. The inputs a run finds
# go to fuzz-corpus/<target>/ (not committed), never among the seeds. A crash, a leak, a hang or
# running out of memory fails the run, and the input that caused it is copied into
# fuzz/regressions/<target>/, to be committed with the fix.
#
# usage: scripts/fuzz.sh BUILD_DIR
#   TESSERA_FUZZ_SECONDS  fuzzing time of each target (30)
#   TESSERA_FUZZ_JOBS     targets fuzzed at once (one a core)
set -u

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:?usage: scripts/fuzz.sh BUILD_DIR}"
seconds="${TESSERA_FUZZ_SECONDS:-30}"
jobs="${TESSERA_FUZZ_JOBS:-$(nproc)}"
logs="$build/fuzz-logs"
artifacts="$build/fuzz-artifacts"

mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name '*_fuzz' -perm -u+x \
    -printf '%f\n' 2>/dev/null | sort)
if [ "${#targets[@]}" -eq 0 ]; then
    echo "No fuzz targets in $build/fuzz: build with -DTESSERA_BUILD_FUZZERS=ON first." >&2
    exit 1
fi
rm -rf "$logs" "$artifacts"
mkdir -p "$logs"

# fuzz_target NAME: replays and fuzzes one target; its output goes to $logs/NAME.log, and
# $logs/NAME.result says how it went in one line, beginning with "passed" or "failed".
fuzz_target() {
    local name="$1"
    local binary="$build/fuzz/$name"
    local seeds="$top/fuzz/corpus/$name"
    local kept="$top/fuzz/regressions/$name"
    local corpus="$top/fuzz-corpus/$name"
    local found="$artifacts/$name"
    local log="$logs/$name.log"
    local result="$logs/$name.result"

    if [ -z "$(ls -A "$seeds" 2>/dev/null)" ]; then
        echo "failed: no seeds in fuzz/corpus/$name/" >"$result"
        return
    fi
    local regressions=()
    if [ -d "$kept" ]; then
        mapfile -t regressions < <(find "$kept" -maxdepth 1 -type f | sort)
    fi
    if [ "${#regressions[@]}" -gt 0 ] &&
        ! "$binary" -timeout=10 "${regressions[@]}" >"$log" 2>&1; then
        echo "failed: an input kept in fuzz/regressions/$name/ fails again" >"$result"
        return
    fi

    mkdir -p "$corpus" "$found"
    # The first folder takes the new inputs; the seeds are only read.
    if "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$found/" "$corpus" "$seeds" >>"$log" 2>&1; then
        local runs
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
        echo "passed: ${#regressions[@]} kept inputs replayed, ${runs:-?} runs in ${seconds} s," \
            "$(find "$corpus" -type f | wc -l) inputs in fuzz-corpus/$name/" >"$result"
        return
    fi
    local kept_now=()
    local input
    for input in "$found"/*; do
        case "$(basename "$input")" in
            crash-* | leak-* | timeout-* | oom-*)
                mkdir -p "$kept"
                cp "$input" "$kept/"
                kept_now+=("fuzz/regressions/$name/$(basename "$input")")
                ;;
        esac
    done
    echo "failed: the input is kept as ${kept_now[*]:-(none written)}; commit it with the fix" \
        >"$result"
}

for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    fuzz_target "$name" &
done
wait

passed=0
failed=0
for name in "${targets[@]}"; do
    result="$(cat "$logs/$name.result" 2>/dev/null || echo "failed: no result")"
    echo "$name $result"
    case "$result" in
        passed*) passed=$((passed + 1)) ;;
        *)
            failed=$((failed + 1))
            # The sanitizer's or libFuzzer's report, without the progress lines before it.
            awk '/ERROR|runtime error|ALARM/ { report = 1 } report' "$logs/$name.log" |
                grep -v '^#[0-9]' | head -n 80
            echo "(whole output: $logs/$name.log)"
            ;;
    esac
done
echo "Fuzzing: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
