#!/usr/bin/env bash
# Installs Tolva's desktop entry and icon for the user ($XDG_DATA_HOME, else
# ~/.local/share), so the application appears in the desktop's menu and is
# offered for the sound and movie files it imports. Safe to run again.
# Usage: install-desktop-entry.sh /absolute/path/to/tolva
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

fail() {
  echo "install-desktop-entry: $1" >&2
  exit 1
}

binary=${1:-}
case "$binary" in
  /*) ;;
  *) fail "give the absolute path of the built tolva, e.g. $root/build/src/Tolva/tolva." ;;
esac
[[ "$binary" == *$'\n'* ]] && fail "the path of tolva holds a line break, which a desktop entry cannot name: build it elsewhere."
[ -x "$binary" ] || fail "$binary is not an executable program: build tolva first."
[ -n "${XDG_DATA_HOME:-}" ] || [ -n "${HOME:-}" ] || fail "neither XDG_DATA_HOME nor HOME is set: set one, then run this again."
data=${XDG_DATA_HOME:-$HOME/.local/share}

# The types the importer reads: MPEG-4 audio, MP3, WAVE, CAF, AAC, AIFF and
# AIFF-C, FLAC, MPEG-4 and QuickTime movies.
mime="audio/mp4;audio/x-m4a;audio/mpeg;audio/wav;audio/x-wav;audio/x-caf;audio/aac;audio/x-aiff;audio/aiff;"
mime+="audio/x-aifc;audio/flac;audio/x-flac;video/mp4;video/x-m4v;video/quicktime;"

# The path is one quoted argument of Exec: inside the quotes \ " ` $ take a
# backslash, then the entry's own escaping doubles every backslash, and a
# literal % is written %%.
quoted=$(printf '%s' "$binary" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')

applications="$data/applications"
icons="$data/icons/hicolor/scalable/apps"
mkdir -p "$applications" "$icons" 2>/dev/null || fail "cannot make $applications and $icons: check that $data is yours and writable."
entry="$applications/app.tolva.Tolva.desktop"
{
  printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Tolva' 'GenericName=Recorder and transcriber' \
    'Comment=Record conversations and transcribe them on this computer'
  printf 'Exec="%s" %%F\n' "$quoted"
  printf '%s\n' 'Icon=app.tolva.Tolva' 'Terminal=false' 'StartupNotify=true' 'Categories=AudioVideo;Audio;Recorder;' \
    'Keywords=record;transcribe;transcript;therapy;meeting;' "MimeType=$mime"
} 2>/dev/null >"$entry.new" && mv -f "$entry.new" "$entry" 2>/dev/null || fail "cannot write $entry: check that $applications is writable."
install -m 0644 "$root/tools/desktop/app.tolva.Tolva.svg" "$icons/app.tolva.Tolva.svg" 2>/dev/null ||
  fail "cannot copy the icon into $icons: check that it is writable."

if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$entry" 2>&1) ||
    fail "the desktop entry $entry is not valid: $(printf '%s' "$report" | tr '\n' ' ')"
fi
if command -v update-desktop-database >/dev/null; then
  report=$(update-desktop-database -q "$applications" 2>&1) ||
    fail "update-desktop-database failed for $applications: $(printf '%s' "$report" | tr '\n' ' ')"
fi
exit 0
