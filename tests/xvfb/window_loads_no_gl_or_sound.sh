#!/usr/bin/env bash
# maravel's window under Xvfb maps no OpenGL library: the screen reaches the window through its
# own surface, and a software rasteriser mapped for nothing costs tens of megabytes. Nor, before
# its first sound, a sound library: PulseAudio, ALSA and the codecs they pull are megabytes more.
#   window_loads_no_gl_or_sound.sh MARAVEL
set -euo pipefail
source "$(dirname "$0")/in_xvfb.sh"
source "$(dirname "$0")/program_home.sh"
maravel=$1
# The program's own choice, not one that the environment makes for SDL.
unset SDL_FRAMEBUFFER_ACCELERATION SDL_RENDER_DRIVER
trace=$(mktemp)
MARAVEL_TRACE=1 "$maravel" "$sample_map" > "$trace" &
pid=$!
trap 'kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null; rm -rf "$trace" "$program_home"' EXIT
for _ in $(seq 100); do
    grep -q '^view ' "$trace" && break
    sleep 0.1
done
if ! grep -q '^view ' "$trace"; then
    echo "no paint within 10 s"; exit 1
fi
# The view line comes after the first paint has been shown.
gl=$(grep -oE '[^/]*(libGL|libEGL|libLLVM|libgallium|_dri\.so)[^/]*$' "/proc/$pid/maps" | sort -u || true)
if [ -n "$gl" ]; then
    echo "the window loaded OpenGL:" $gl; exit 1
fi
sound=$(grep -oE '[^/]*(libpulse|libasound|libsndfile|libjack|libpipewire)[^/]*$' \
    "/proc/$pid/maps" | sort -u || true)
if [ -n "$sound" ]; then
    echo "the window loaded sound libraries before any sound:" $sound; exit 1
fi
