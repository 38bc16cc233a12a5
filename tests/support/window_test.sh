#!/bin/sh
# Runs one window test binary. On a real display (QT_QPA_PLATFORM=xcb under Xvfb) the X, GL and
# video client libraries load and unload modules whose allocations LeakSanitizer cannot name,
# and whole allocation stacks make the video path too slow to play: there leaks are not checked.
# The offscreen run (the test command, and so CI) checks them.
case "${QT_QPA_PLATFORM:-offscreen}" in
  offscreen) ;;
  *) ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"; export ASAN_OPTIONS ;;
esac
exec "$@"
