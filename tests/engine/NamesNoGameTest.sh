#!/bin/bash
# The engine knows nothing of the game it runs: no file under engine/ names
# it, in any letter case, neither in its text (C++, CMake, the browser's
# scripts, comments) nor in its own name. The game hands the engine its
# identity at start-up instead.
#
# Usage: NamesNoGameTest.sh ENGINE_FOLDER GAME_NAME
set -u
engine=$1
name=$2
status=0
if found=$(grep -rniI -- "$name" "$engine"); then
    echo "the engine names the game \"$name\" (the game hands its names to the engine):" >&2
    echo "$found" >&2
    status=1
fi
found=$(find "$engine" -iname "*$name*")
if [ -n "$found" ]; then
    echo "files of the engine are named for the game \"$name\":" >&2
    echo "$found" >&2
    status=1
fi
exit $status
