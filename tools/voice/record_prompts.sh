#!/bin/sh
# Speaks every row of the prompt table (word, English text, Russian text; tab-separated) into
# WORD.en.wav and WORD.ru.wav in the output folder, and copies the table beside them. With
# --lower the files are named in lower case, as the older edition looks for them, and the table
# keeps its own name.
# Usage: record_prompts.sh [--lower] ESPEAK_NG TABLE FOLDER
set -eu
lower=no
if [ "$1" = --lower ]; then
    lower=yes
    shift
fi
espeak=$1
table=$2
folder=$3
mkdir -p "$folder"
tab=$(printf '\t')
while IFS="$tab" read -r word english russian; do
    [ -n "$word" ] || continue
    [ "$lower" = no ] || word=$(printf '%s' "$word" | tr 'A-Z' 'a-z')
    "$espeak" -v en -w "$folder/$word.en.wav" "$english"
    "$espeak" -v ru -w "$folder/$word.ru.wav" "$russian"
done <"$table"
if [ "$lower" = yes ]; then
    cp "$table" "$folder/"
else
    cp "$table" "$folder/prompts.tsv"
fi
