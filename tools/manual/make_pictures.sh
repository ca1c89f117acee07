#!/bin/sh
# Takes the manual's pictures from the program on a screen, with the window manager's frames, in
# Swedish and in English, on a virtual screen of 1366 x 768 with the openbox window manager, into
# build/manual/screen/<language>/ (the build itself takes them off-screen, without the frames, into
# build/manual/Pictures). Run from the checkout after a build (tools/dev.sh build); needs xvfb-run,
# openbox and ImageMagick's import.
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
tool="$here/build/bin/make_manual_pictures"
for language in Svenska English; do
  xvfb-run -a -s "-screen 0 1366x768x24" sh -c "openbox & sleep 1; '$tool' '$here/build/manual/screen/$language' $language"
done
