#!/bin/sh
# Speaks every row of the prompt table (word, English text, Russian text; tab-separated) into
# WORD.en.wav and WORD.ru.wav in the output folder, and copies the table beside them.
# Usage: record_prompts.sh ESPEAK_NG TABLE FOLDER
set -eu
espeak=$1
table=$2
folder=$3
mkdir -p "$folder"
tab=$(printf '\t')
while IFS="$tab" read -r word english russian; do
    [ -n "$word" ] || continue
    "$espeak" -v en -w "$folder/$word.en.wav" "$english"
    "$espeak" -v ru -w "$folder/$word.ru.wav" "$russian"
done <"$table"
cp "$table" "$folder/prompts.tsv"
