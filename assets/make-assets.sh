#!/usr/bin/env bash
# Makes the game's images and sounds from nothing but Debian tools, into this folder.
# The results are committed; the build never runs this. Re-run it after changing a recipe.
set -euo pipefail
cd "$(dirname "$0")"

tools=(sox lame librsvg2-bin)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- images, sized for 2.1333 image pixels per design unit (a 768-high frame)

# The reward flower: about 30 design units across.
cat >"$work/flower.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="-32 -32 64 64">
  <g fill="#e8262d" stroke="#a3121a" stroke-width="1.2">
    <ellipse cx="0" cy="-15" rx="9" ry="13"/>
    <ellipse cx="0" cy="-15" rx="9" ry="13" transform="rotate(72)"/>
    <ellipse cx="0" cy="-15" rx="9" ry="13" transform="rotate(144)"/>
    <ellipse cx="0" cy="-15" rx="9" ry="13" transform="rotate(216)"/>
    <ellipse cx="0" cy="-15" rx="9" ry="13" transform="rotate(288)"/>
  </g>
  <circle r="8" fill="#ffd23f" stroke="#d99a00" stroke-width="1.2"/>
  <circle cx="-2.5" cy="-2.5" r="2.5" fill="#fff3b0"/>
</svg>
SVG
rsvg-convert -w 64 -h 64 "$work/flower.svg" -o xiaohonghua2.png

# The maker's picture on the About screen: square, and at twice its size (200 px is about
# 94 design units, 188 when grown) it still stays below the feature text.
cat >"$work/vostrel.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <rect x="4" y="4" width="192" height="192" rx="24" fill="#fdf6e3" stroke="#c9b68a" stroke-width="4"/>
  <g transform="translate(100 112)">
    <path d="M0 52 L-62 -18 A66 66 0 0 1 62 -18 Z" fill="#f4a259" stroke="#b86a2b" stroke-width="4" stroke-linejoin="round"/>
    <g stroke="#b86a2b" stroke-width="3" fill="none">
      <path d="M0 52 L-40 -44"/><path d="M0 52 L-16 -52"/><path d="M0 52 L16 -52"/><path d="M0 52 L40 -44"/>
    </g>
    <rect x="-16" y="46" width="32" height="14" rx="4" fill="#f4a259" stroke="#b86a2b" stroke-width="4"/>
  </g>
  <circle cx="156" cy="46" r="10" fill="#8ecae6"/>
  <circle cx="44" cy="40" r="6" fill="#8ecae6"/>
</svg>
SVG
rsvg-convert -w 200 -h 200 "$work/vostrel.svg" -o vostrel.png

# --- sounds

rate=44100
mp3() { lame --quiet -b 128 --resample 44.1 "$1" "$2"; }

# Background music: a quiet eight-second loop of plucked notes over a soft pad; every note
# dies away inside the loop so that it joins itself without a click.
notes=(C4 E4 G4 C5 A3 C4 E4 A4 F3 A3 C4 F4 G3 B3 D4 G4)
parts=()
for i in "${!notes[@]}"; do
  sox -n -r $rate -c 1 "$work/note$i.wav" synth 0.5 pluck "${notes[$i]}" fade 0 0.5 0.3
  parts+=("$work/note$i.wav")
done
sox "${parts[@]}" "$work/melody.wav"
sox -n -r $rate -c 1 "$work/pad.wav" synth 8 sine C3 sine G3 fade q 1 8 1 gain -14
sox -m "$work/melody.wav" "$work/pad.wav" -c 2 "$work/music.wav" gain -n -12
mp3 "$work/music.wav" BackMusic.mp3

# The flower's chime: two bell-like notes, the second a fifth above.
sox -n -r $rate -c 1 "$work/c1.wav" synth 0.6 sine E6 sine B6 fade p 0 0.6 0.55 gain -6
sox -n -r $rate -c 1 "$work/c2.wav" synth 0.7 sine B6 sine E7 fade p 0 0.7 0.65 gain -8
sox "$work/c1.wav" -p pad 0 0.1 | sox -m - "$work/c2.wav" -c 2 "$work/chime.wav" pad 0.12 0 gain -n -3 trim 0 0.8
mp3 "$work/chime.wav" flower.mp3

# A letter sent: a short soft whoosh of filtered noise that swells and fades.
sox -n -r $rate -c 1 "$work/whoosh.wav" synth 0.3 pinknoise band 1800 1200 fade q 0.12 0.3 0.18 gain -n -9
sox "$work/whoosh.wav" -c 2 "$work/whoosh2.wav"
mp3 "$work/whoosh2.wav" SendChar.mp3

ls -l xiaohonghua2.png vostrel.png BackMusic.mp3 flower.mp3 SendChar.mp3
