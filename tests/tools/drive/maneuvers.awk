# The manoeuvre of each voice prompt of mvtool prompts or mvtool drive, one a line: the first word
# that is not a distance or a count ("NewRoute" prompts left out).
BEGIN { FS = "\t" }
$1 == "prompt" {
    n = split($3, words, " ")
    for (i = 1; i <= n; i++) {
        word = words[i]
        sub(/\/[01]$/, "", word)
        if (word ~ /^in[0-9]+$/ || word ~ /^[0-9]+$/) continue
        if (word != "NewRoute") print word
        break
    }
}
