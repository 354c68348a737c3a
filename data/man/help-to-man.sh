#!/usr/bin/env bash
# Writes the program's man page from its own --help and --version, so that the two never
# differ. The help text's shape makes the page: the "Usage:" lines the synopsis, the paragraph
# after them the description, each line that starts with blanks and a dash an option (its
# description from the gap of two or more blanks on, continued by the lines indented as far;
# lines indented further keep their own lines), lines at the left margin among the options
# headings, and "Exit status:" its section.
# Usage: help-to-man.sh PROGRAM SUMMARY DATE OUTPUT
set -euo pipefail
program=$1
summary=$2
date=$3
output=$4

# A build with the leak checker would report the run-time's own allocations at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
help=$("$program" --help)
version=$("$program" --version)
name=$(basename "$program")

awk -v name="$name" -v summary="$summary" -v date="$date" -v version="$version" '
# Text as roff shows it literally: backslashes, dashes (a minus, not a hyphen), quotes.
function esc(s) {
    gsub(/\\/, "\\\\e", s)
    gsub(/-/, "\\\\-", s)
    gsub(/\047/, "\\\\(aq", s)
    gsub(/`/, "\\\\(ga", s)
    gsub(/\^/, "\\\\(ha", s)
    gsub(/~/, "\\\\(ti", s)
    if (s ~ /^\./)
        s = "\\&" s
    return s
}
function trim(s) {
    sub(/^ +/, "", s)
    sub(/ +$/, "", s)
    return s
}
# An option with its arguments: the options in bold, their arguments in italics.
function term(s,    n, words, i, w, comma, out) {
    n = split(trim(s), words, / +/)
    out = ""
    for (i = 1; i <= n; i++) {
        w = words[i]
        comma = ""
        if (w ~ /,$/) {
            comma = ","
            w = substr(w, 1, length(w) - 1)
        }
        w = (w ~ /^-/ ? "\\fB" : "\\fI") esc(w) "\\fR" comma
        out = out (i > 1 ? " " : "") w
    }
    return out
}
function synopsis(s,    program) {
    s = trim(s)
    program = s
    sub(/ .*/, "", program)
    print "\\fB" esc(program) "\\fR " esc(substr(s, length(program) + 2))
    print ".br"
}
function section(title) {
    print ".SH " title
}
BEGIN {
    print ".\\\" Made from \"" name " --help\" when the program is built: change the help text, not this page."
    print ".TH " toupper(name) " 1 \"" date "\" \"" version "\" \"User Commands\""
    print ".nh"
    print ".ad l"
    section("NAME")
    print esc(name) " \\- " esc(tolower(substr(summary, 1, 1)) substr(summary, 2))
    state = "start"
}
/^Usage: / {
    section("SYNOPSIS")
    synopsis(substr($0, 8))
    state = "synopsis"
    next
}
state == "synopsis" && /^ +[^ -]/ {
    synopsis($0)
    next
}
/^ *$/ {
    if (state != "start")
        state = "gap"
    next
}
# A line that starts with a dash to the left of the description column begins an option.
/^ +-/ && !(state == "option" && column && match($0, /[^ ]/) >= column) {
    if (!options) {
        section("OPTIONS")
        options = 1
    }
    print ".TP"
    if (match($0, /[^ ]  +/)) {
        print term(substr($0, 1, RSTART))
        column = RSTART + RLENGTH
        print esc(substr($0, column))
    } else {
        print term($0)
        column = 0
    }
    deeper = 0
    state = "option"
    next
}
/^ / && state == "option" {
    indent = match($0, /[^ ]/)
    if (!column)
        column = indent
    if (indent > column || deeper)
        print ".br"
    deeper = indent > column
    print esc(trim($0))
    next
}
/^Exit status: / {
    section("\"EXIT STATUS\"")
    print esc(substr($0, 14))
    state = "text"
    next
}
{
    if (state == "synopsis") {
        section("DESCRIPTION")
    } else if (state != "text") {
        if (!options) {
            section("OPTIONS")
            options = 1
        }
        print ".PP"
    }
    print esc(trim($0))
    state = "text"
}
' <<<"$help" >"$output.new"
mv "$output.new" "$output"
