# Sourced: close_by_window_manager CLOSE_WINDOW WINDOW PID closes the window as a window manager
# does and waits for the program to end (10 s at most); the script ends with the program's status
# when that is not 0.
close_by_window_manager() {
    "$1" "$2"
    for _ in $(seq 100); do
        kill -0 "$3" 2> /dev/null || break
        sleep 0.1
    done
    wait "$3"
}
