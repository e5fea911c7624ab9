#!/bin/sh
# The gallery's options: "--help" prints the usage and draws nothing (it once drew every picture
# into a folder named "--help"); an unknown option or a missing folder prints the usage, fails and
# makes no folder. Run from an empty folder, so that whatever is made there shows.
set -u
gallery=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

"$gallery" --help >out 2>err || fail "--help exits with $?"
grep -q '^usage: gallery' out || fail "--help prints no usage"
"$gallery" --orezani --help >out 2>err || fail "--orezani --help exits with $?"
grep -q '^usage: gallery' out || fail "--orezani --help prints no usage"

for args in "--nesmysl slozka" "slozka --nesmysl" "-x" "" "--orezani" "slozka dalsi"; do
    # shellcheck disable=SC2086
    "$gallery" $args >out 2>err
    status=$?
    [ "$status" -eq 2 ] || fail "'$args' exits with $status, not 2"
    grep -q '^usage: gallery' err || fail "'$args' prints no usage"
done

rm -f out err
[ -z "$(ls -A)" ] || fail "made: $(ls -A)"
echo ok
