#!/bin/sh
# Prints a short made-up drive whose first epoch ends in more bytes than a pseudo-terminal's line
# holds: 240 sentences of satellites ("satellites") or 5000 random bytes and a line end
# ("random").
# usage: large_epoch_log.sh KIND MVTOOL MAP
set -e
kind=$1
mvtool=$2
map=$3
drive=$("$mvtool" nmeagen "$map" --from 47.1395,9.5225 --to 47.1300,9.5150 --speed 90)
printf '%s\n' "$drive" | head -2
if [ "$kind" = satellites ]; then
    awk 'BEGIN { for (i = 0; i < 240; i++) printf "$GPGSV,1,1,00*79\r\n" }'
else
    LC_ALL=C awk 'BEGIN { srand(5); for (i = 0; i < 5000; i++) printf "%c", int(rand() * 255) + 1; printf "\r\n" }'
fi
printf '%s\n' "$drive" | sed -n 3,8p
