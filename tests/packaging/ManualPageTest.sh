#!/usr/bin/env bash
# ManualPageTest.sh <vellix> <vellix.6>: the manual page renders without a
# warning from groff or man, and it describes every option that
# `vellix --help` shows, so a new option cannot be left out of it.
set -euo pipefail
game="$1"
page="$2"

warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
if [ -n "$warnings" ]; then
    echo "the manual page renders with warnings:" >&2
    echo "$warnings" >&2
    exit 1
fi

missing=0
for option in $("$game" --help | grep -oE '^ +--[a-z-]+' | tr -d ' '); do
    if ! grep -qF -- "${option//-/\\-}" "$page"; then
        echo "the manual page does not describe $option" >&2
        missing=1
    fi
done
exit "$missing"
