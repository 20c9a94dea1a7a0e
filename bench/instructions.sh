#!/bin/sh
# Instructions (callgrind's Ir) per call of the timed function of the benchmarks that a change on
# the calculation, the batch, the open or the save is measured by. Each benchmark runs its set-up,
# then its timed part once a repetition (--benchmark_min_time=0); only the timed function is
# counted, so the figures do not depend on the machine or its load.
#   bench/instructions.sh [bin folder] [benchmark name pattern]
# The bin folder (default build/bin) is that of a tree configured with -DQUILLORA_BUILD_BENCH=ON;
# the pattern (grep -E) keeps the rows whose name matches.
set -eu
bin=${1:-build/bin}
only=${2:-.}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# count NAME PROGRAM FILTER FUNCTION REPETITIONS
count() {
    echo "$1" | grep -Eq -- "$only" || return 0
    if ! QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg" \
        --toggle-collect="*$4(*" "$bin/$2" --benchmark_filter="$3" --benchmark_min_time=0 \
        --benchmark_repetitions="$5" >"$out/log" 2>&1; then
        printf '%-40s failed:\n' "$1"
        tail -5 "$out/log"
        return 0
    fi
    # The function's id is named where it first appears; the calls are those of arcs into it.
    awk -v name="$1" -v fname="$4(" '
        /^c?fn=\([0-9]+\) / {
            if (index($0, fname)) { match($0, /\([0-9]+\)/); id = substr($0, RSTART, RLENGTH) }
        }
        /^cfn=/ { match($0, /\([0-9]+\)/); into = id != "" && substr($0, RSTART, RLENGTH) == id }
        /^calls=/ { if (into) { split($1, n, "="); calls += n[2] } into = 0 }
        /^summary:/ { total = $2 }
        END {
            if (calls > 0) printf "%-40s %14.0f\n", name, total / calls
            else printf "%-40s no call counted\n", name
        }' "$out/cg"
}

count BM_FamilyCalculate FamilyCalculate_bench 'BM_FamilyCalculate$' calculateTimed 5
count BM_EveryFormCalculate FamilyCalculate_bench 'BM_EveryFormCalculate$' calculateTimed 3
for marked in 0 1; do
    count "BM_SavedReturnCalculate/marked:$marked" FamilyCalculate_bench \
        "BM_SavedReturnCalculate/marked:$marked\$" calculateTimed 3
done
for province in 3 2; do
    count "BM_CoupleCalculate/province:$province" FamilyCalculate_bench \
        "BM_CoupleCalculate/province:$province\$" calculateTimed 5
done
for forms in 0 2 10; do
    for foreign in 0 1; do
        count "BM_ForeignSlips/forms:$forms/foreign:$foreign" ForeignSlips_bench \
            "BM_ForeignSlips/forms:$forms/foreign:$foreign\$" calculateTimed 3
    done
done
for slips in 100 1000; do
    for nonresident in 0 1; do
        count "BM_PartnershipSlips/slips:$slips/nonresident:$nonresident" ForeignSlips_bench \
            "BM_PartnershipSlips/slips:$slips/nonresident:$nonresident\$" calculateTimed 3
    done
done
count BM_BatchReturn BatchReturn_bench 'BM_BatchReturn$' batchReturnTimed 5
count BM_BatchBenchReturn BatchReturn_bench 'BM_BatchBenchReturn$' batchReturnTimed 5
count BM_BatchPreviousReleaseReturn BatchReturn_bench 'BM_BatchPreviousReleaseReturn$' \
    batchReturnTimed 5
count BM_BatchPreviousReleaseReturnSavedNow BatchReturn_bench \
    'BM_BatchPreviousReleaseReturnSavedNow$' batchReturnTimed 5
for save in 1 2; do
    count "BM_SaveOlderReturn/save:$save" BatchReturn_bench "BM_SaveOlderReturn/save:$save\$" \
        saveOlderReturn 3
done
for save in 1 2; do
    count "BM_SaveOlderLargeReturn/save:$save" BatchReturn_bench \
        "BM_SaveOlderLargeReturn/save:$save\$" saveOlderReturn 2
done
count BM_SaveMixedSlips ForeignSlips_bench 'BM_SaveMixedSlips$' saveMixedSlips 3
count BM_SaveLargeReturnFile/0/0 OpenReturn_bench 'BM_SaveLargeReturnFile/0/0$' saveShownReturn 1
count BM_CalculateLargeReturnFile OpenReturn_bench 'BM_CalculateLargeReturnFile$' calculateShownReturn 2
count BM_OpenLargeReturnFile OpenReturn_bench 'BM_OpenLargeReturnFile$' openShownReturn 1
count BM_CloseLargeReturnFile OpenReturn_bench 'BM_CloseLargeReturnFile$' closeShownReturn 1
for change in 0 1 2 3; do
    count "BM_TreeAfterRemoval/change:$change" OpenReturn_bench \
        "BM_TreeAfterRemoval/change:$change\$" changeShownTree 3
done
