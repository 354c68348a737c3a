#!/usr/bin/env bash
# The installed man page against the installed program's --help: every option the help lists
# has its entry in the page's OPTIONS, and the page, as man shows it, says everything the help
# says, word for word and in the same order.
# Usage: man_page_test.sh CMAKE BUILD_DIR
set -u
source "$(dirname "$0")/installed.sh"
need man man-db
install_scratch "$1" "$2"
page=$prefix/share/man/man1/dorvelle.1.gz
[[ -f $page ]] || fail "no man page at share/man/man1/dorvelle.1.gz"

help=$("$prefix/bin/dorvelle" --help) || fail "dorvelle --help failed"
version=$("$prefix/bin/dorvelle" --version)
shown=$(MANWIDTH=100 LC_ALL=C.UTF-8 man -l "$page" 2>&1) || fail "man cannot show the page: $shown"

grep -qx 'NAME' <<<"$shown" || fail "the page has no NAME section"
grep -q "^       dorvelle - " <<<"$shown" || fail "the page's NAME does not name dorvelle"
[[ $(tail -n 1 <<<"$shown") == "$version "* ]] || fail "the page's footer does not say '$version'"

# The entries of OPTIONS: the lines there that start with a dash.
entries=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$shown" | grep -E '^ {7}-' | sed 's/^ *//')
while read -r option; do
    grep -qE -- "(^|, )$option( |,|$)" <<<"$entries" ||
        fail "$option is in dorvelle --help but has no entry in the man page's OPTIONS"
done < <(help_options "$help")

# Word for word: the help's words appear in the page in the same order, its "Usage:" and "Exit
# status:" as the page's SYNOPSIS and EXIT STATUS; the page's other headings may come between.
# Checked with both awks a Debian machine may call awk, which read some programs differently.
words() { tr -s ' \t' '\n\n' | grep -v '^$'; }
for awk in mawk gawk; do
    need "$awk" "$awk"
    missing=$("$awk" 'NR == FNR { page[++n] = $0; next }
                      { while (i < n && page[++i] != $0) {}
                        if (page[i] != $0) { print "\"" $0 "\" (word " FNR ")"; exit } }' \
                  <(words <<<"$shown") <(sed 's/^Usage: //; s/^Exit status: //' <<<"$help" | words))
    [[ -z $missing ]] ||
        fail "the man page does not say, in the help's order, $missing of dorvelle --help ($awk)"
done
echo "PASS: the man page carries every option and every word of dorvelle --help"
