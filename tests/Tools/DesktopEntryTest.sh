#!/usr/bin/env bash
# Installs the desktop entry into a temporary data folder for a stand-in
# tolva whose path needs quoting, validates it, launches it through the
# desktop's own launcher with a file, and checks the refusals.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
script="$root/tools/install-desktop-entry.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1" >&2; fi
}

# A program folder with a space, a dollar and a quote.
program_dir="$scratch/bin dir \$HOME \"q\""
mkdir -p "$program_dir"
program="$program_dir/tolva"
cat >"$program" <<'FAKE'
#!/bin/sh
printf '%s\n' "$0" "$@" >"$ARGS_OUT"
FAKE
chmod +x "$program"
export XDG_DATA_HOME="$scratch/data"
entry="$XDG_DATA_HOME/applications/app.tolva.Tolva.desktop"
icon="$XDG_DATA_HOME/icons/hicolor/scalable/apps/app.tolva.Tolva.svg"

for run in first again; do
  "$script" "$program" 2>"$scratch/err"
  check "the $run install succeeds" '[ $? -eq 0 ] && [ ! -s "$scratch/err" ]'
done
check "the entry is there" '[ -f "$entry" ]'
check "the icon is there" 'cmp -s "$icon" "$root/tools/desktop/app.tolva.Tolva.svg"'
check "the entry names the icon" 'grep -qx "Icon=app.tolva.Tolva" "$entry"'
check "the entry offers the imported types" 'grep -q "^MimeType=.*audio/flac;.*video/quicktime;" "$entry"'
if command -v desktop-file-validate >/dev/null; then
  check "the entry is valid" 'desktop-file-validate "$entry"'
else
  echo "SKIPPED: desktop-file-validate is not installed" >&2
fi
if command -v gio >/dev/null; then
  touch "$scratch/a recording.wav"
  ARGS_OUT="$scratch/args" timeout 20 gio launch "$entry" "$scratch/a recording.wav" 2>/dev/null
  for _ in $(seq 100); do [ -s "$scratch/args" ] && break; sleep 0.05; done
  printf '%s\n' "$program" "$scratch/a recording.wav" >"$scratch/expected"
  check "launching runs the program with the file" 'cmp -s "$scratch/args" "$scratch/expected"'
else
  echo "SKIPPED: gio is not installed to launch the entry" >&2
fi

# Each refusal ends with status 1 and one line.
refused() {
  "$script" "$@" 2>"$scratch/err"
  [ $? -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "^install-desktop-entry: " "$scratch/err"
}
check "a relative path is refused" 'refused "build/src/Tolva/tolva"'
check "no path is refused" 'refused'
check "a missing program is refused" 'refused "$scratch/none/tolva"'
touch "$scratch/a file"
check "a data folder that cannot be made is refused" 'XDG_DATA_HOME="$scratch/a file" refused "$program"'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
