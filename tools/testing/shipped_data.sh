#!/bin/sh
# The data folder beside the test programs is the installation every test copies its own from: a test
# run leaves it as it found it, file for file.
#
#   shipped_data.sh record <data folder> <file>   writes the folder's listing (path, size, permissions,
#                                                 time, checksum of each file and folder) to <file>
#   shipped_data.sh check <data folder> <file>    fails, naming what differs, when the folder's listing
#                                                 is no longer the one recorded
set -eu

command="${1:-}"
data="${2:-}"
record="${3:-}"
[ -n "$data" ] && [ -n "$record" ] || { echo "usage: $0 record|check <data folder> <file>" >&2; exit 2; }

listing() {
  ( cd "$data" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha1sum )
}

case "$command" in
  record)
    listing > "$record"
    ;;
  check)
    [ -f "$record" ] || { echo "$record is missing: the run recorded no listing of $data" >&2; exit 1; }
    now="$(mktemp)"
    trap 'rm -f "$now"' EXIT
    listing > "$now"
    if ! diff -u "$record" "$now"; then
      echo "The test run changed the shipped data folder $data (above: - before, + after)." >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: $0 record|check <data folder> <file>" >&2
    exit 2
    ;;
esac
