# Sourced: wait_for PATTERN waits until a line of $work/trace matches (10 s at most); the script
# ends, showing the trace, when none does.
wait_for() {
    for _ in $(seq 100); do
        grep -q "$1" "$work/trace" && return 0
        sleep 0.1
    done
    echo "no trace line '$1':"; cat "$work/trace"; exit 1
}
