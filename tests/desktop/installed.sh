# Shared by the tests of the installed program (sourced).

fail() {
    echo "FAIL: $*"
    exit 1
}

# A command a test needs, or a failure that says where it comes from.
need() {
    command -v "$1" >/dev/null || fail "$1 is missing (package $2): scripts/deps.sh --tests installs it"
}

# Installs the build BUILD_DIR with CMAKE into a fresh scratch prefix, $prefix, removed on exit.
install_scratch() {
    prefix=$(mktemp -d)
    trap 'rm -rf "$prefix"' EXIT
    "$1" --install "$2" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
}

# The options the help text names, one a line, each once: every word that starts with one or
# two dashes and a letter.
help_options() {
    grep -oE '(^|[^[:alnum:]-])--?[[:alpha:]][[:alnum:]-]*' <<<"$1" | sed 's/^[^-]*//' | sort -u
}
