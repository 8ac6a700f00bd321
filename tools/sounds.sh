#!/bin/sh
# Synthesises one of the game's sounds with sox: sounds.sh NAME OUT_FILE SCRATCH_DIR.
# NAME is the resource name the game loads (e.g. sound/click.mp3); the output format
# follows OUT_FILE's extension. -R keeps every run byte-identical.
set -eu
name=$1
out=$2
tmp=$3
mkdir -p "$(dirname "$out")" "$tmp"

gen() { sox -R -r 44100 -n "$@"; }            # synthesise from nothing
fx() { sox -R "$@"; }                          # process files
tone() { gen "$1" synth "$2" pluck "$3" fade q 0.002 "$2" "$4"; }  # a plucked note

case $name in
sound/click.mp3)  # a crisp, short tick for every button
  gen "$out" synth 0.05 sine 1900 synth 0.05 sine amod 300 fade q 0.001 0.05 0.045 highpass 600 vol 0.55 ;;
music/fapai.ogg)  # the deal: a run of card flicks, one per card pair in flight
  gen "$tmp/flick.wav" synth 0.05 whitenoise fade q 0.002 0.05 0.045 bandpass 3200 1.2q vol 0.9 pad 0 0.05
  fx "$tmp/flick.wav" "$out" repeat 13 vol 0.8 ;;
music/card_shuffle.ogg)  # a riffle; the win flight loops it, so it starts and ends alike
  gen "$out" synth 0.9 whitenoise synth 0.9 sine amod 26 bandpass 2800 1.5q fade q 0.02 0.9 0.02 vol 0.7 ;;
music/shake.ogg)  # a refused move: a low double wobble
  gen "$out" synth 0.32 triangle 190 tremolo 12 90 lowpass 1200 fade q 0.01 0.32 0.1 vol 0.6 ;;
music/cardaland.mp3)  # a card landing on the cloth: soft thump
  gen "$out" synth 0.12 brownnoise synth 0.12 sine mix 140 lowpass 900 fade q 0.002 0.12 0.1 vol 0.9 ;;
music/pai_03_move.ogg)  # a card sliding: a short swish
  gen "$out" synth 0.16 pinknoise highpass 1800 fade h 0.04 0.16 0.1 vol 0.7 ;;
music/tip_open_card.mp3)  # a card turned up or a hint: two light taps
  tone "$tmp/a.wav" 0.07 E6 0.05
  tone "$tmp/b.wav" 0.12 B6 0.1
  fx "$tmp/a.wav" "$tmp/b.wav" "$out" vol 0.6 ;;
music/clear_ani.mp3)  # all cleared: a bright rising run
  i=0
  for n in C5 E5 G5 C6 E6 G6; do tone "$tmp/n$i.wav" 0.09 "$n" 0.06; i=$((i + 1)); done
  tone "$tmp/n$i.wav" 0.6 C7 0.5
  fx "$tmp"/n?.wav "$out" vol 0.5 reverb 40 ;;
sound/hover.ogg)  # a soft touch
  gen "$out" synth 0.08 sine 880 fade q 0.01 0.08 0.06 vol 0.35 ;;
sound/hitcoll2.ogg)  # cards meeting: a wooden knock
  gen "$out" synth 0.14 triangle 320 synth 0.14 brownnoise mix fade q 0.001 0.14 0.12 lowpass 2500 vol 0.7 ;;
sound/pop_star.mp3)  # a bubble pop rising in pitch
  gen "$out" synth 0.11 sine 380:1400 fade q 0.003 0.11 0.08 vol 0.6 ;;
sound/hwin.ogg)  # the win dialog: a fanfare up to a held chord
  i=0
  for n in G4 C5 E5 G5 E5 G5; do tone "$tmp/n$i.wav" 0.11 "$n" 0.08; i=$((i + 1)); done
  gen "$tmp/n$i.wav" synth 1.2 pluck C5 pluck E5 pluck G5 pluck C6 remix 1-4 fade q 0.002 1.2 1.0
  fx "$tmp"/n?.wav "$out" vol 0.5 reverb 50 norm -3 ;;
sound/ready.mp3)  # ready to play: two rising chimes
  tone "$tmp/a.wav" 0.16 G5 0.1
  tone "$tmp/b.wav" 0.4 C6 0.35
  fx "$tmp/a.wav" "$tmp/b.wav" "$out" vol 0.5 reverb 30 ;;
sound/score.ogg)  # points: a coin-like ding
  gen "$out" synth 0.35 square 1318.5 square 1975.5 remix 1-2 vol 0.3 lowpass 4000 fade q 0.002 0.35 0.32 ;;
sound/achieveOneAch.mp3)  # an achievement: arpeggio into a held major chord
  i=0
  for n in C5 E5 G5; do tone "$tmp/n$i.wav" 0.12 "$n" 0.08; i=$((i + 1)); done
  gen "$tmp/n$i.wav" synth 0.9 pluck C5 pluck E5 pluck G5 pluck C6 remix 1-4 fade q 0.002 0.9 0.8
  fx "$tmp"/n?.wav "$out" vol 0.5 reverb 40 norm -3 ;;
music/bgm.ogg)  # calm loop: four bars of pads and arpeggios, twice with a varied second half
  bar=0
  for chord in "C3 E4 G4 B4" "A2 C4 E4 G4" "F2 A3 C4 E4" "G2 B3 D4 G4" \
               "C3 E4 G4 B4" "A2 C4 E4 G4" "D3 F4 A4 C5" "G2 B3 D4 F4"; do
    set -- $chord
    gen "$tmp/pad$bar.wav" synth 3 sine "$1" sine "$2" sine "$3" sine "$4" remix 1-4 \
      fade t 0.4 3 0.6 vol 0.28
    j=0
    for n in "$2" "$3" "$4" "$3" "$2" "$3" "$4" "$3"; do
      tone "$tmp/arp${bar}_$j.wav" 0.375 "$n" 0.3
      j=$((j + 1))
    done
    fx "$tmp"/arp${bar}_?.wav "$tmp/arp$bar.wav" vol 0.35
    fx -m "$tmp/pad$bar.wav" "$tmp/arp$bar.wav" "$tmp/bar$bar.wav"
    bar=$((bar + 1))
  done
  fx "$tmp"/bar?.wav "$out" reverb 50 lowpass 5000 norm -4 ;;
*)
  echo "sounds.sh: no recipe for $name" >&2
  exit 1 ;;
esac
