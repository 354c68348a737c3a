#!/usr/bin/env bash
# The installed bash completion, loaded in bash: it registers for dorvelle, offers every option
# of the installed program's --help, the values of the options that take one from a list, file
# names by suffix after --export and --sheets, and never options where a value is due.
# Usage: completion_test.sh CMAKE BUILD_DIR
set -u
source "$(dirname "$0")/installed.sh"
install_scratch "$1" "$2"
completion=$prefix/share/bash-completion/completions/dorvelle
[[ -f $completion ]] || fail "no completion at share/bash-completion/completions/dorvelle"
help=$("$prefix/bin/dorvelle" --help) || fail "dorvelle --help failed"
update="give the option its row in src/cli/OptionTable.cpp"

source "$completion" || fail "bash cannot load the completion"
registration=$(complete -p dorvelle 2>/dev/null) || fail "the completion does not register for dorvelle"
function=$(sed -n 's/.*-F \([^ ]*\) .*/\1/p' <<<"$registration")
[[ -n $function ]] || fail "the completion registers no function: $registration"

# What the completion offers for a command line whose last word is being typed, sorted.
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" dorvelle "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    [[ ${#COMPREPLY[@]} -eq 0 ]] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}
expect() {
    local wanted=$1 got
    shift
    got=$(offered "$@")
    [[ $got == "$wanted" ]] ||
        fail "for 'dorvelle ${*:2}' the completion offers '$(echo $got)', not '$(echo $wanted)'"
}

# Every option --help lists, with nothing typed and with its first letters.
all=$(offered dorvelle '')
for option in $(help_options "$help"); do
    grep -qx -- "$option" <<<"$all" ||
        fail "dorvelle --help lists $option but the completion does not offer it: $update"
    grep -qx -- "$option" <<<"$(offered dorvelle "${option:0:3}")" ||
        fail "the completion does not complete '${option:0:3}' to $option: $update"
done
offered dorvelle -- | grep -qv '^--' && fail "after '--' the completion offers more than options"

# An option that --help shows with a value (an option, one blank, a word) is never followed by
# more options.
while read -r option; do
    offered dorvelle "$option" '' | grep -q '^-' &&
        fail "after $option, which takes a value, the completion offers options: $update"
done < <(grep -oE '^ {1,6}(-[[:alnum:]], )?--[[:alnum:]-]+ [^ ]' <<<"$help" |
         grep -oE -- '--[[:alnum:]-]+')

# The values of the options that take a word from a list, also after "--option=".
nl=$'\n'
expect "A3${nl}A4${nl}Legal${nl}Letter" dorvelle --page ''
expect "Legal${nl}Letter" dorvelle --page L
expect "Legal${nl}Letter" dorvelle --page = Le
expect "A3${nl}A4${nl}Legal${nl}Letter" dorvelle --page =
expect "both${nl}dividing${nl}multiplying" dorvelle --set ''
expect "dividing" dorvelle --export x.svg --set d
offered dorvelle --rod '' | grep -qx all || fail "--rod is not offered 'all'"
offered dorvelle --box '' | grep -qx all || fail "--box is not offered 'all'"
offered dorvelle --rod a | grep -qvx all && fail "--rod a is offered more than 'all'"
expect "" dorvelle --rod-width ''
expect "--landscape
--language" dorvelle --export set.pdf --la

# File names: folders, and files with a suffix the option writes, in any case.
cd "$prefix" || fail "no scratch folder"
mkdir -p files/sub
touch files/rods.png "files/my rods.PNG" files/rod.svg files/set.pdf files/notes.txt files/png
cd files || fail "no scratch folder"
expect "my rods.PNG${nl}rod.svg${nl}rods.png${nl}set.pdf${nl}sub" dorvelle --export ''
expect "rod.svg${nl}rods.png" dorvelle --export ro
expect "rod.svg${nl}set.pdf${nl}sub" dorvelle --sheets ''
expect "rods.png" dorvelle --multiply 12x3 --export = rods
echo "PASS: the completion offers every option of --help, the values and the file names"
