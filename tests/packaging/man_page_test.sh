#!/usr/bin/env bash
# The manual page of conjer-cli formats without warnings and describes every command and every
# option that `conjer-cli --help` shows.
#
#   man_page_test.sh CONJER_CLI MAN_PAGE
set -euo pipefail

cli=$1 page=$2
status=0

warnings=$(groff -man -ww -z -k -Tutf8 "$page" 2>&1)
if [ -n "$warnings" ]; then
    echo "groff: $warnings" >&2
    status=1
fi

# The man page writes a hyphen as \- ; read it as the help shows it.
text=$(sed 's/\\-/-/g' "$page")
help=$("$cli" --help)
mapfile -t commands < <(sed -n 's/^conjer-cli \([a-z]*\) .*/\1/p' <<<"$help")
mapfile -t options < <(grep -o -e '--[a-z][a-z-]*' <<<"$help" | sort -u)
((${#commands[@]} >= 3 && ${#options[@]} >= 20)) || {
    echo "the help shows only ${#commands[@]} commands and ${#options[@]} options" >&2
    exit 1
}
for word in "${commands[@]}" "${options[@]}"; do
    if ! grep -q -e "$word\\b" <<<"$text"; then
        echo "the man page does not describe $word" >&2
        status=1
    fi
done
exit $status
