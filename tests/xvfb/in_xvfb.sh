# Sourced first by the scripts that run maravel in a real X window: skipped (77) where xvfb-run is
# missing, otherwise the script runs again inside a new Xvfb.
if ! command -v xvfb-run > /dev/null; then
    echo "xvfb-run is missing: skipped"
    exit 77
fi
if [ -z "${IN_XVFB:-}" ]; then
    IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi
# A real window, whatever driver the other tests use. SDL loads the X libraries itself and
# unloads them at the end, after which their leaks can no longer be told from ours; the leak
# check of the program's own code is made by the headless and dummy-driver tests.
unset SDL_VIDEODRIVER
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
