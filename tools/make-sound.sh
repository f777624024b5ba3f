#!/usr/bin/env bash
# Turns a recipe into an MP3 file of soft, bell-like notes.
# Usage: make-sound.sh RECIPE.notes OUT.mp3
# Each line of a recipe is one note: start (s), pitch (a name like C5, Hz, or a sweep like 300-600), length (s), volume.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mix=()
while read -r start pitch length volume; do
    note=$work/${#mix[@]}.wav
    fadeOut=$(awk "BEGIN { print $length * 0.9 }")
    sox -R -n -r 44100 -c 1 -b 16 "$note" synth "$length" sine "$pitch" vol "$volume" \
        fade t 0.004 "$length" "$fadeOut" pad "$start" 0.02
    mix+=(-v 1 "$note")
done < <(grep -Ev '^\s*(#|$)' "$1")

((${#mix[@]} > 3)) && mix=(-m "${mix[@]}")
sox -R "${mix[@]}" "$work/mix.wav"
lame --quiet -b 64 "$work/mix.wav" "$2"
