#!/usr/bin/env bash
# The desktop integration files, checked by the tools that read them:
#   desktop FILE | metainfo FILE | mime FILE | man PAGE... | icons DIR WINDOW_ICON
#   names PACKAGING_DIR (the files agree on the names they share)
# Any complaint, even one the tool lets pass, fails the check.
set -euo pipefail
mode=$1; shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs a command; fails on a non-zero status or on anything it prints.
quiet() {
  local out
  out=$("$@" 2>&1) || fail "$* exited $?: $out"
  [ -z "$out" ] || fail "$* complained: $out"
}

check_desktop() { quiet desktop-file-validate "$1"; }

# Pedantic hints (P:) count too. Infos (I:) do not: Debian 12's appstream
# (0.16) does not know the <developer> element yet, which newer ones ask for.
check_metainfo() {
  local out
  out=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || fail "appstreamcli: $out"
  if grep -qE '^[PWE]:' <<<"$out"; then fail "appstreamcli: $out"; fi
}

# A MIME database of our own, with the standard types for text/plain.
check_mime() {
  quiet xmllint --noout "$1"
  mkdir -p "$scratch/mime/packages"
  cp /usr/share/mime/packages/freedesktop.org.xml "$scratch/mime/packages/"
  cp "$1" "$scratch/mime/packages/kavo.xml"
  quiet env XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime"
  for glob in '*.bir' '*.BIR'; do
    grep -qxF "50:application/x-kavo-birthdays:$glob:cs" "$scratch/mime/globs2" || fail "no case-sensitive glob $glob"
  done
  grep -qxF 'application/x-kavo-birthdays text/plain' "$scratch/mime/subclasses" || fail "not a sub-class of text/plain"
}

# As man shows a page in a UTF-8 locale and in the C locale, where groff
# drops every character it cannot show with a warning; and mandoc's lint.
check_man() {
  local page
  for page in "$@"; do
    quiet groff -man -ww -z -K utf8 -Tutf8 "$page"
    quiet env LC_ALL=C groff -man -ww -z -K utf8 -Tascii "$page"
    quiet mandoc -Tlint "$page"
  done
}

pixels() { /usr/bin/convert "$1" -depth 8 rgba:- | md5sum; }

# Sizes, transparency, and the PNGs made from their sources as
# render-icons.sh makes them: 32 pixels is the program's window icon.
check_icons() {
  local dir=$1 windowIcon=$2 size
  for size in 16 32 48 64 128 256; do
    local png="$dir/png/kavo-$size.png"
    [ "$(/usr/bin/identify -format '%w %h %[channels]' "$png")" = "$size $size srgba" ] ||
      fail "$png is not $size x $size with alpha"
    [ "$(/usr/bin/convert "$png" -format '%[fx:p{0,0}.a]' info:)" = 0 ] || fail "$png: corner not transparent"
  done
  [ "$(pixels "$windowIcon")" = "$(pixels "$dir/png/kavo-32.png")" ] ||
    fail "png/kavo-32.png differs from the window icon $windowIcon: run packaging/icons/render-icons.sh"
  [ "$(pixels "$dir/kavo-16.xpm")" = "$(pixels "$dir/png/kavo-16.png")" ] ||
    fail "png/kavo-16.png differs from kavo-16.xpm: run packaging/icons/render-icons.sh"
  for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" "$dir/kavo.svg" --output "$scratch/$size.png"
    [ "$(pixels "$scratch/$size.png")" = "$(pixels "$dir/png/kavo-$size.png")" ] ||
      fail "png/kavo-$size.png differs from kavo.svg: run packaging/icons/render-icons.sh"
  done
}

# The MIME type, the desktop file's name and the icon name each appear in
# several files; a desktop joins them only when they agree.
check_names() {
  local dir=$1 type
  type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$dir/kavo-mime.xml")
  grep -qx "MimeType=$type;" "$dir/kavo.desktop" || fail "kavo.desktop does not open $type"
  grep -qF "<mediatype>$type</mediatype>" "$dir"/*.metainfo.xml || fail "the metainfo does not name $type"
  grep -qF '<launchable type="desktop-id">kavo.desktop</launchable>' "$dir"/*.metainfo.xml ||
    fail "the metainfo does not launch kavo.desktop"
  grep -qx 'Icon=kavo' "$dir/kavo.desktop" || fail "kavo.desktop does not show the icon kavo"
  [ -f "$dir/icons/kavo.svg" ] || fail "no icon kavo.svg"
}

"check_$mode" "$@"
