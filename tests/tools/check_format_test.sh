#!/usr/bin/env bash
# scripts/check-format passes a file laid out as .clang-format says and refuses one that is not,
# naming it.
# Usage: check_format_test.sh REPO
set -u
repo=${1:?repository}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-format test: $*"; exit 1; }
cp "$repo/.clang-format" "$work/"
printf 'int main() {\n    return 0;\n}\n' >"$work/formatted.cpp"
printf 'int  main( ){return 0;}\n' >"$work/misformatted.cpp"
"$repo/scripts/check-format" "$work/formatted.cpp" || fail "a formatted file was refused"
if "$repo/scripts/check-format" "$work/formatted.cpp" "$work/misformatted.cpp" 2>"$work/err"; then
    fail "a misformatted file passed"
fi
grep -q "misformatted.cpp" "$work/err" || fail "the refusal does not name the file"
grep -q "formatted.cpp:" <(grep -v misformatted "$work/err") && fail "the formatted file was named"
exit 0
