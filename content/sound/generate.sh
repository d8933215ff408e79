#!/usr/bin/env bash
# Makes the game's sounds: music loops and effects with sox, voices with espeak-ng.
#   generate.sh LISTS_DIR SOUNDS_DIR CACHE_DIR
# LISTS_DIR holds music.txt, effects.txt and voices.tsv (written by hemline-artgen).
# Every clip is cached under CACHE_DIR by a hash of its recipe, so a rerun only
# makes what changed. sox runs in repeatable mode (-R): the output is the same on
# every machine and every run.
set -euo pipefail

lists="${1:?lists folder}"
out="${2:?Sounds folder}"
cache="${3:?cache folder}"
jobs="${HEMLINE_SOUND_JOBS:-$(nproc)}"
recipe_version=3

mkdir -p "$out/BGM" "$out/Fx" "$out/Voice" "$out/Global/Voice" "$cache"
SOX=(sox -R -V1)

# ---------- music ----------
# A mood is: tempo (beat seconds), the four chords (three notes each), the pad
# wave and the lead wave. Track names pick a mood by a word they contain.
mood_of() {
  case "$1" in
    0_intro)              echo "0.5|C4 E4 G4|A3 C4 E4|F3 A3 C4|G3 B3 D4|sine|pluck" ;;
    1_lobby|*daily*)      echo "0.4|C4 E4 G4|G3 B3 D4|A3 C4 E4|F3 A3 C4|triangle|pluck" ;;
    2_closet)             echo "0.36|F4 A4 C5|D4 F4 A4|G4 B4 D5|C4 E4 G4|sine|pluck" ;;
    3_gatch1)             echo "0.3|D4 F#4 A4|B3 D4 F#4|G3 B3 D4|A3 C#4 E4|square|pluck" ;;
    4_gatch2)             echo "0.26|E4 G#4 B4|C#4 E4 G#4|A3 C#4 E4|B3 D#4 F#4|square|pluck" ;;
    *cafe*)               echo "0.46|D4 F#4 A4|B3 D4 F#4|E4 G4 B4|A3 C#4 E4|triangle|pluck" ;;
    *romance*)            echo "0.6|F3 A3 C4|D3 F3 A3|A#3 D4 F4|C4 E4 G4|sine|sine" ;;
    *tension*)            echo "0.34|A3 C4 E4|A3 C4 E4|F3 A3 C4|E3 G#3 B3|sawtooth|square" ;;
    *sad*)                echo "0.7|A3 C4 E4|F3 A3 C4|D3 F3 A3|E3 G#3 B3|sine|sine" ;;
    *night*)              echo "0.62|E3 G3 B3|C3 E3 G3|A2 C3 E3|B2 D#3 F#3|sine|triangle" ;;
    *comic*)              echo "0.3|C4 E4 G4|F4 A4 C5|G4 B4 D5|C4 E4 G4|square|pluck" ;;
    *show*)               echo "0.28|C4 E4 G4|A3 C4 E4|F3 A3 C4|G3 B3 D4|sawtooth|square" ;;
    *)                    echo "0.45|C4 E4 G4|F3 A3 C4|A3 C4 E4|G3 B3 D4|triangle|pluck" ;;
  esac
}

make_music() {
  local name="$1" recipe key tmp beat pad lead bar i chord n1 n2 n3 root parts=()
  recipe="$(mood_of "$name")"
  key="$(printf 'm%s|%s' "$recipe_version" "$recipe" | md5sum | cut -c1-16)"
  if [ ! -s "$cache/$key.ogg" ]; then
    tmp="$(mktemp -d)"
    IFS='|' read -r beat c1 c2 c3 c4 pad lead <<<"$recipe"
    bar="$(awk "BEGIN{print $beat*4}")"
    i=0
    for chord in "$c1" "$c2" "$c3" "$c4" "$c1" "$c2" "$c3" "$c4"; do
      read -r n1 n2 n3 <<<"$chord"
      root="${n1%?}$(( ${n1: -1} - 1 ))"
      # pad chord under the bar, a bass note, and the chord struck on every beat
      "${SOX[@]}" -n -r 44100 -c 1 "$tmp/pad$i.wav" synth "$bar" "$pad" "$n1" "$pad" "$n2" "$pad" "$n3" remix - fade q 0.08 "$bar" 0.2 gain -16
      "${SOX[@]}" -n -r 44100 -c 1 "$tmp/bass$i.wav" synth "$bar" triangle "$root" fade q 0.02 "$bar" 0.3 gain -12
      "${SOX[@]}" -n -r 44100 -c 1 "$tmp/beat$i.wav" synth "$beat" "$lead" "$n1" "$lead" "$n2" "$lead" "$n3" remix - fade q 0.005 "$beat" 0.15 gain -14 repeat 3
      # a short melody: the chord's top note an octave up on beats one and three
      "${SOX[@]}" -n -r 44100 -c 1 "$tmp/mel$i.wav" synth "$beat" pluck "${n3%?}$(( ${n3: -1} + 1 ))" fade q 0.005 "$beat" 0.2 gain -10 pad 0 "$beat" repeat 1
      "${SOX[@]}" -m "$tmp/pad$i.wav" "$tmp/bass$i.wav" "$tmp/beat$i.wav" "$tmp/mel$i.wav" "$tmp/bar$i.wav"
      parts+=("$tmp/bar$i.wav")
      i=$((i + 1))
    done
    "${SOX[@]}" "${parts[@]}" -r 44100 -c 2 "$tmp/loop.wav" reverb 25 gain -n -4
    "${SOX[@]}" "$tmp/loop.wav" -C 3 "$cache/$key.ogg"
    rm -rf "$tmp"
  fi
  cp "$cache/$key.ogg" "$out/BGM/$name.ogg"
}

# ---------- effects ----------
effect_recipe() {
  case "$1" in
    ui_click)    echo "synth 0.06 sine 1320 fade q 0.002 0.06 0.04 gain -6" ;;
    ui_cancel)   echo "synth 0.09 square 330 fade q 0.002 0.09 0.03 gain -16 : synth 0.14 square 220 fade q 0.002 0.14 0.08 gain -16" ;;
    ui_sns)      echo "synth 0.1 sine 700-1400 fade q 0.005 0.1 0.05 gain -6 : synth 0.08 sine 1600 fade q 0.002 0.08 0.06 gain -10" ;;
    ui_success)  echo "synth 0.1 pluck C5 : synth 0.1 pluck E5 : synth 0.1 pluck G5 : synth 0.35 pluck C6 fade q 0 0.35 0.3" ;;
    ui_getgold)  echo "synth 0.08 sine 1568 fade q 0.002 0.08 0.05 gain -6 : synth 0.3 sine 2093 fade q 0.002 0.3 0.28 gain -6" ;;
    ui_gold2)    echo "synth 0.08 sine 2093 fade q 0.002 0.08 0.05 gain -8 : synth 0.2 sine 1568 fade q 0.002 0.2 0.18 gain -8" ;;
    ui_ticket1)  echo "synth 0.12 pinknoise highpass 3000 fade q 0.01 0.12 0.08 gain -14 : synth 0.25 sine 1760 fade q 0.002 0.25 0.22 gain -8" ;;
    ui_ticket2)  echo "synth 0.12 pinknoise highpass 3000 fade q 0.01 0.12 0.08 gain -14 : synth 0.2 sine 1175 fade q 0.002 0.2 0.18 gain -8" ;;
    door_bell)   echo "synth 0.6 sine 1318 sine 1760 remix - fade q 0.002 0.6 0.55 gain -8 : synth 0.9 sine 1046 sine 1396 remix - fade q 0.002 0.9 0.85 gain -8" ;;
    shutter)     echo "synth 0.03 whitenoise fade q 0 0.03 0.02 gain -8 : synth 0.05 whitenoise lowpass 2000 fade q 0 0.05 0.04 gain -10" ;;
    phone_vibe)  echo "synth 0.5 square 150 tremolo 30 90 lowpass 400 gain -10 : synth 0.2 sine 1 gain -90 : synth 0.5 square 150 tremolo 30 90 lowpass 400 gain -10" ;;
    notify)      echo "synth 0.1 sine 880 fade q 0.002 0.1 0.05 gain -6 : synth 0.25 sine 1320 fade q 0.002 0.25 0.2 gain -6" ;;
    knock)       echo "synth 0.08 brownnoise lowpass 500 fade q 0 0.08 0.07 gain -2 : synth 0.12 sine 1 gain -90 : synth 0.08 brownnoise lowpass 500 fade q 0 0.08 0.07 gain -2 : synth 0.12 sine 1 gain -90 : synth 0.08 brownnoise lowpass 500 fade q 0 0.08 0.07 gain -2" ;;
    footsteps)   echo "synth 0.07 brownnoise lowpass 700 fade q 0 0.07 0.06 gain -4 : synth 0.3 sine 1 gain -90 : synth 0.07 brownnoise lowpass 700 fade q 0 0.07 0.06 gain -4 : synth 0.3 sine 1 gain -90 : synth 0.07 brownnoise lowpass 700 fade q 0 0.07 0.06 gain -4 : synth 0.3 sine 1 gain -90 : synth 0.07 brownnoise lowpass 700 fade q 0 0.07 0.06 gain -4" ;;
    thunder)     echo "synth 2.6 brownnoise lowpass 300 fade q 0.05 2.6 2.2 gain 2" ;;
    paper)       echo "synth 0.35 pinknoise highpass 2500 tremolo 18 60 fade q 0.02 0.35 0.2 gain -12" ;;
    sewing)      echo "synth 1.4 square 45 tremolo 22 80 lowpass 1200 fade q 0.05 1.4 0.2 gain -14" ;;
    van_engine)  echo "synth 1.6 sawtooth 55 tremolo 9 40 lowpass 500 fade q 0.2 1.6 0.4 gain -8" ;;
    cup_clink)   echo "synth 0.4 sine 2637 sine 3520 remix - fade q 0.001 0.4 0.38 gain -10" ;;
    applause)    echo "synth 2.2 pinknoise bandpass 2500 1500 tremolo 13 70 fade q 0.2 2.2 0.8 gain -4" ;;
    crowd)       echo "synth 2.2 brownnoise pinknoise remix - lowpass 900 tremolo 3 30 fade q 0.4 2.2 0.6 gain -6" ;;
    heartbeat)   echo "synth 0.12 sine 60 fade q 0.01 0.12 0.1 gain 0 : synth 0.1 sine 1 gain -90 : synth 0.14 sine 55 fade q 0.01 0.14 0.12 gain 0 : synth 0.5 sine 1 gain -90 : synth 0.12 sine 60 fade q 0.01 0.12 0.1 gain 0 : synth 0.1 sine 1 gain -90 : synth 0.14 sine 55 fade q 0.01 0.14 0.12 gain 0" ;;
    *)           # any other name: a soft two-note chime whose pitch comes from the name
                 local n; n=$(( 0x$(printf '%s' "$1" | md5sum | cut -c1-4) % 12 ))
                 echo "synth 0.12 pluck %$n : synth 0.3 pluck %$((n + 7)) fade q 0 0.3 0.28" ;;
  esac
}

make_effect() {
  local name="$1" recipe key tmp i=0 part parts=()
  recipe="$(effect_recipe "$name")"
  key="$(printf 'e%s|%s' "$recipe_version" "$recipe" | md5sum | cut -c1-16)"
  if [ ! -s "$cache/$key.ogg" ]; then
    tmp="$(mktemp -d)"
    # ":" separates consecutive pieces of one effect
    while IFS= read -r part; do
      [ -z "$part" ] && continue
      # shellcheck disable=SC2086
      "${SOX[@]}" -n -r 44100 -c 1 "$tmp/p$i.wav" $part
      parts+=("$tmp/p$i.wav")
      i=$((i + 1))
    done < <(printf '%s\n' "$recipe" | tr ':' '\n')
    if [ "${#parts[@]}" -gt 1 ]; then "${SOX[@]}" "${parts[@]}" "$tmp/all.wav"; else cp "${parts[0]}" "$tmp/all.wav"; fi
    "${SOX[@]}" "$tmp/all.wav" -C 3 "$cache/$key.ogg" gain -n -3
    rm -rf "$tmp"
  fi
  cp "$cache/$key.ogg" "$out/Fx/$name.ogg"
}

# ---------- voices ----------
# One line of voices.tsv: name, language, voice, pitch, speed, text.
make_voice() {
  local line="$1" name lang voice pitch speed text key dest tmp
  IFS=$'\t' read -r name lang voice pitch speed text <<<"$line"
  # Placeholders and particle tokens are for the game's text, not for speech.
  text="$(printf '%s' "$text" | sed -E 's/\[[^]]*\]//g; s/\{[^}]*\}//g; s/[[:space:]]+/ /g')"
  [ -z "${text// /}" ] && text="..."
  key="$(printf 'v%s|%s|%s|%s|%s' "$recipe_version" "$voice" "$pitch" "$speed" "$text" | md5sum | cut -c1-16)"
  if [ "$lang" = "ko" ]; then dest="$out/Voice/$name.ogg"; else dest="$out/Global/Voice/$name.ogg"; fi
  if [ ! -s "$cache/$key.ogg" ]; then
    tmp="$(mktemp -d)"
    espeak-ng -v "$voice" -p "$pitch" -s "$speed" -w "$tmp/v.wav" -- "$text" 2>/dev/null ||
      espeak-ng -v "${voice%%+*}" -p "$pitch" -s "$speed" -w "$tmp/v.wav" -- "$text"
    "${SOX[@]}" "$tmp/v.wav" -r 22050 -C 3 "$cache/$key.ogg" gain -n -2
    rm -rf "$tmp"
  fi
  cp "$cache/$key.ogg" "$dest"
}

export -f mood_of make_music effect_recipe make_effect make_voice
export out cache recipe_version

run_parallel() {  # runs function $1 for each line of stdin, $jobs at a time
  local fn="$1"
  tr '\n' '\0' | xargs -0 -r -P "$jobs" -I{} bash -c 'SOX=(sox -R -V1); '"$fn"' "$1"' _ {}
}

grep -v '^[[:space:]]*$' "$lists/music.txt" | run_parallel make_music
grep -v '^[[:space:]]*$' "$lists/effects.txt" | run_parallel make_effect
if [ -s "$lists/voices.tsv" ]; then grep -v '^[[:space:]]*$' "$lists/voices.tsv" | run_parallel make_voice; fi
echo "sounds: $(wc -l <"$lists/music.txt") music, $(wc -l <"$lists/effects.txt") effects, $(wc -l <"$lists/voices.tsv") voice lines"
