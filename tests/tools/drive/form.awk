# The form of mvtool drive's output: every line one of the event lines, tab-separated, with
# times that never go back, and last the summary. Exits 1 at the first line out of form.
BEGIN { FS = "\t"; number = "^-?[0-9]+$"; degrees = "^-?[0-9]+\\.[0-9][0-9][0-9][0-9][0-9][0-9][0-9]$" }
function fail(why) { printf "line %d: %s: %s\n", NR, why, $0 > "/dev/stderr"; bad = 1; exit 1 }
function place(from) { return $from ~ degrees && $(from + 1) ~ degrees }
summary { fail("after the summary") }
/^fixes [0-9]+ matched [0-9]+ reroutes [0-9]+ prompts [0-9]+$/ { summary = 1; next }
{
    if ($2 !~ /^[0-9]+$/) fail("time")
    if ($2 + 0 < last) fail("time goes back")
    last = $2 + 0
}
$1 == "fix" {
    if (NF != 9 || !place(3) || !place(5) || $7 !~ /^(on|off|edge|none)$/ ||
        ($8 != "-" && $8 !~ number) || ($9 != "-" && $9 !~ number)) fail("fix")
    next
}
$1 == "route" {
    if (NF == 3 && $3 == "held") next
    if (NF != 6 || $3 !~ /^(request|position|candidate:[0-9]+)$/ || $4 !~ /^(found|failed)$/ ||
        $5 !~ number || $6 !~ number) fail("route")
    next
}
$1 == "prompt" { if (NF != 5 || $3 !~ /^[^ \/]+\/[01]( [^ \/]+\/[01])*$/) fail("prompt"); next }
$1 == "status" { if (NF != 3 || $3 !~ /^(fix|nofix|nosignal)$/) fail("status"); next }
$1 == "timeout" { if (NF != 2) fail("timeout"); next }
$1 == "transit" { if (NF != 5 || $3 !~ number || $4 !~ number || $5 !~ number) fail("transit"); next }
$1 == "upload" { if (NF != 4 || $3 !~ number || $4 !~ /^(ok|failed)$/) fail("upload"); next }
$1 == "dr" { if (NF != 6 || !place(3) || !place(5)) fail("dr"); next }
{ fail("unknown line") }
END { if (!bad && !summary) { print "no summary" > "/dev/stderr"; exit 1 } }
