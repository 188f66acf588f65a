/*
 * Turns a sound's name into mono samples. Effects come from a table of name, length and recipe,
 * and the recipes layer tones, noise and bells through a few shared helpers; a music name is
 * instead an index into MusicSynth's tracks. Render tries the music names first, then the effects,
 * and only the effects are normalized and faded here. The tables are constant and an effect is
 * rendered into a buffer of its own, so the one thing kept between calls is the name list, built
 * at its first use.
 */
#include "platform/sdl/sound_synth.h"

#include <algorithm>
#include <cstdint>

#include "platform/sdl/music_synth.h"
#include "platform/sdl/synth_buffer.h"

namespace platform {
namespace {

using Wave = SynthBuffer::Wave;
using Recipe = void (*)(SynthBuffer&);

// Takes a MIDI note number, where twelve steps make an octave: 84 has twice the frequency of 72.
float N(int midi) { return SynthBuffer::NoteFrequency(midi); }

// Shared sound families; the table below picks and tunes them.
void Chime(SynthBuffer& s, float at, int note, float gain = 0.5f) { s.Bell(at, 0.6f, N(note), gain); }
// Note k starts at step * k but rings for 2.5 steps, so up to three notes overlap. Six notes at a
// step of 0.06 s start their last one at 0.30 s and end at 0.45 s, which the effect's length has
// to cover.
void Arpeggio(SynthBuffer& s, int root, const int* steps, int count, float step, Wave wave, float gain) {
  for (int k = 0; k < count; ++k)
    s.Tone(step * static_cast<float>(k), step * 2.5f, N(root + steps[k]), N(root + steps[k]), gain, wave, 0.003f, 2.5f);
}
// The entries of notes are added to root: 72 with kMajorTriad gives 72, 76, 79 and 84. They start
// together, and each gets the full gain, not a share of it.
void Chord(SynthBuffer& s, float at, float length, int root, const int* notes, int count, Wave wave, float gain) {
  for (int k = 0; k < count; ++k)
    s.Tone(at, length, N(root + notes[k]), N(root + notes[k]), gain, wave, 0.01f, 1.6f);
}
// A low tone slides from 110 to 35 Hz under noise that stops at 80% of the length, so the end of
// the boom is the tone alone.
void Boom(SynthBuffer& s, float at, float length, float gain) {
  s.Tone(at, length, 110.0f, 35.0f, gain, Wave::Sine, 0.002f, 2.0f);
  s.Noise(at, length * 0.8f, 2500.0f, 200.0f, gain * 0.8f, 0.001f, 2.5f);
}
// The rise takes 30% of the length, so a 0.45 s whoosh swells for 0.135 s, where the hits below
// start within half a millisecond.
void Whoosh(SynthBuffer& s, float at, float length, float c0, float c1, float gain) {
  s.Noise(at, length, c0, c1, gain, length * 0.3f, 1.5f);
}
// body is the starting pitch in Hz of the tone under the noise; it falls to 70%, so 420 ends at
// 294.
void Crack(SynthBuffer& s, float at, float gain, float body) {
  s.Noise(at, 0.12f, 7000.0f, 1500.0f, gain, 0.0005f, 4.0f);
  s.Tone(at, 0.08f, body, body * 0.7f, gain * 0.6f, Wave::Triangle, 0.0005f, 3.0f);
}
// The bells step by 5 modulo 12 above note 96, which gives 96, 101, 106, 99 and 104, scattered but
// within one octave. The last starts at 0.08 s and ends at 0.33 s, just after the noise.
void Glass(SynthBuffer& s, float at, float gain) {
  s.Noise(at, 0.3f, 9000.0f, 4000.0f, gain * 0.7f, 0.0005f, 3.0f);
  for (int k = 0; k < 5; ++k) s.Bell(at + 0.02f * static_cast<float>(k), 0.25f, N(96 + (k * 5) % 12), gain * 0.25f);
}
// The pitch f, in Hz, falls to 80%, so 140 ends at 112. The noise lasts only 0.03 s and marks the
// contact; the tone carries on alone.
void Knock(SynthBuffer& s, float at, float f, float gain) {
  s.Tone(at, 0.12f, f, f * 0.8f, gain, Wave::Sine, 0.0005f, 4.0f);
  s.Noise(at, 0.03f, 3000.0f, 800.0f, gain * 0.5f, 0.0005f, 3.0f);
}
// The bursts last 0.05 s and start 0.035 s apart, so neighbours overlap by 0.015 s and the fourth
// ends at 0.155 s.
void Crunch(SynthBuffer& s, float at, float gain) {
  for (int k = 0; k < 4; ++k) s.Noise(at + 0.035f * static_cast<float>(k), 0.05f, 4500.0f, 1200.0f, gain, 0.0005f, 3.0f);
}

// One row of the table. seconds sets the length of the buffer, and a recipe may ask for more:
// ButterflyBreak's chime would run from 0.12 to 0.72 s in a buffer of 0.5 s, so its tail is cut.
struct Effect {
  // Matched exactly, case included: "BalloonPop" and "balloonPop" are two different rows.
  const char* name;
  float seconds;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  Recipe make;
};

// Semitone offsets from a root. The helpers take the count as a separate argument, which must not
// exceed the array: 4 here, 3 for kMinorTriad, 6 for kRise.
constexpr int kMajorTriad[] = {0, 4, 7, 12};
constexpr int kMinorTriad[] = {0, 3, 7};
constexpr int kRise[] = {0, 4, 7, 12, 16, 19};

// The effects of the sound table, in its order.
const Effect kEffects[] = {
    {"SpiderFall", 0.5f, [](SynthBuffer& s) { s.Tone(0, 0.35f, 900, 250, 0.4f, Wave::Sine, 0.01f, 1.0f); Knock(s, 0.33f, 140, 0.6f); }},
    {"BookFall", 0.35f, [](SynthBuffer& s) { Knock(s, 0, 110, 0.7f); s.Noise(0, 0.2f, 1500, 300, 0.4f); }},
    {"BookshelfExplode", 0.8f, [](SynthBuffer& s) { Boom(s, 0, 0.6f, 0.6f); Crunch(s, 0.05f, 0.5f); Knock(s, 0.2f, 150, 0.4f); }},
    {"CandleBreak", 0.45f, [](SynthBuffer& s) { Glass(s, 0, 0.6f); }},
    {"CandleLit", 0.5f, [](SynthBuffer& s) { Whoosh(s, 0, 0.45f, 500, 3000, 0.5f); s.Tone(0.1f, 0.35f, 600, 900, 0.15f); }},
    {"CookieMunch", 0.3f, [](SynthBuffer& s) { Crunch(s, 0, 0.6f); }},
    {"CookieCrunch", 0.3f, [](SynthBuffer& s) { Crunch(s, 0, 0.7f); Knock(s, 0, 300, 0.3f); }},
    {"SpiderWeb1", 0.4f, [](SynthBuffer& s) { s.Tone(0, 0.35f, 300, 500, 0.35f, Wave::Triangle, 0.02f, 1.2f); s.Noise(0, 0.3f, 800, 2500, 0.2f); }},
    {"CandyJarHit1", 0.4f, [](SynthBuffer& s) { s.Bell(0, 0.35f, N(84), 0.5f); }},
    {"CandyJarHit2", 0.4f, [](SynthBuffer& s) { s.Bell(0, 0.35f, N(87), 0.5f); }},
    {"CandyJarHit3", 0.5f, [](SynthBuffer& s) { Glass(s, 0, 0.6f); }},
    {"Bat", 0.4f, [](SynthBuffer& s) { for (int k = 0; k < 4; ++k) s.Noise(0.08f * static_cast<float>(k), 0.07f, 1200, 400, 0.45f, 0.01f); }},
    {"BambooCrack", 0.25f, [](SynthBuffer& s) { Crack(s, 0, 0.5f, 420); }},
    {"BambooBreak", 0.4f, [](SynthBuffer& s) { Crack(s, 0, 0.7f, 380); Crack(s, 0.08f, 0.5f, 300); }},
    {"RiceCake", 0.25f, [](SynthBuffer& s) { s.Pop(0, 300, 0.6f); }},
    {"CoconutSmash", 0.4f, [](SynthBuffer& s) { Knock(s, 0, 240, 0.7f); Crack(s, 0.04f, 0.5f, 200); }},
    {"MagicCarrot", 0.6f, [](SynthBuffer& s) { Arpeggio(s, 84, kRise, 6, 0.06f, Wave::Sine, 0.3f); }},
    {"LightGlobeSmash", 0.6f, [](SynthBuffer& s) { Glass(s, 0, 0.7f); Knock(s, 0, 200, 0.3f); }},
    {"PopcornHit", 0.2f, [](SynthBuffer& s) { s.Pop(0, 700, 0.6f); }},
    {"FiveMovesLeft", 0.6f, [](SynthBuffer& s) { s.Tone(0, 0.18f, N(81), N(81), 0.35f, Wave::Square, 0.005f, 0.8f); s.Tone(0.24f, 0.3f, N(76), N(76), 0.35f, Wave::Square, 0.005f, 1.0f); }},
    {"LightGlobeOn", 0.6f, [](SynthBuffer& s) { s.Tone(0, 0.5f, 220, 440, 0.25f, Wave::Triangle, 0.05f, 1.0f); Chime(s, 0.2f, 88, 0.3f); }},
    {"PopcornCollect", 0.4f, [](SynthBuffer& s) { for (int k = 0; k < 3; ++k) s.Pop(0.08f * static_cast<float>(k), 600.0f + 200.0f * static_cast<float>(k), 0.5f); }},
    {"VolcanoPoof", 0.5f, [](SynthBuffer& s) { Whoosh(s, 0, 0.45f, 300, 900, 0.6f); }},
    {"VolcanoExplode", 1.0f, [](SynthBuffer& s) { Boom(s, 0, 0.9f, 0.8f); }},
    {"BeanPopulate", 0.4f, [](SynthBuffer& s) { s.Tone(0, 0.35f, 200, 700, 0.4f, Wave::Triangle, 0.005f, 1.5f); }},
    {"BeanLeaves", 0.4f, [](SynthBuffer& s) { s.Noise(0, 0.35f, 2500, 5000, 0.35f, 0.05f, 1.5f); }},
    {"BalloonPop", 0.25f, [](SynthBuffer& s) { s.Noise(0, 0.15f, 8000, 1500, 0.8f, 0.0003f, 4.0f); s.Pop(0, 400, 0.3f); }},
    {"BubblePop", 0.2f, [](SynthBuffer& s) { s.Pop(0, 900, 0.5f); }},
    {"ButterflyBreak", 0.5f, [](SynthBuffer& s) { for (int k = 0; k < 3; ++k) s.Noise(0.05f * static_cast<float>(k), 0.05f, 2000, 800, 0.3f, 0.005f); Chime(s, 0.12f, 91, 0.3f); }},
    {"ButterflyCollect", 0.6f, [](SynthBuffer& s) { Chime(s, 0, 84, 0.35f); Chime(s, 0.1f, 91, 0.3f); }},
    {"ChristmasOrnamentsCollect", 0.6f, [](SynthBuffer& s) { Chime(s, 0, 88, 0.4f); Chime(s, 0.08f, 95, 0.3f); }},
    {"ChristmasOrnamentsDistribute", 0.8f, [](SynthBuffer& s) { for (int k = 0; k < 5; ++k) Chime(s, 0.06f * static_cast<float>(k), 96 - 3 * k, 0.25f); }},
    {"ChristmasOrnaments", 0.6f, [](SynthBuffer& s) { Chime(s, 0, 91, 0.45f); }},
    {"MushroomSmash", 0.35f, [](SynthBuffer& s) { s.Noise(0, 0.25f, 1200, 300, 0.6f, 0.002f, 2.0f); s.Tone(0, 0.2f, 300, 120, 0.3f); }},
    {"MushroomPopulate", 0.35f, [](SynthBuffer& s) { s.Tone(0, 0.3f, 250, 600, 0.4f, Wave::Sine, 0.004f, 1.5f); }},
    {"rocket", 0.6f, [](SynthBuffer& s) { Whoosh(s, 0, 0.55f, 800, 6000, 0.6f); s.Tone(0, 0.4f, 300, 900, 0.15f, Wave::Saw, 0.01f, 1.0f); }},
    {"blockIntoItem", 0.9f, [](SynthBuffer& s) { Whoosh(s, 0, 0.3f, 1000, 4000, 0.4f); Chime(s, 0.25f, 88, 0.35f); }},
    {"superBomb", 1.2f, [](SynthBuffer& s) { Boom(s, 0, 1.1f, 0.9f); Boom(s, 0.12f, 0.8f, 0.5f); }},
    {"superRocketBomb", 1.1f, [](SynthBuffer& s) { Whoosh(s, 0, 0.5f, 800, 6000, 0.5f); Boom(s, 0.35f, 0.7f, 0.8f); }},
    {"superRocket", 0.9f, [](SynthBuffer& s) { Whoosh(s, 0, 0.6f, 800, 7000, 0.6f); Whoosh(s, 0.2f, 0.6f, 600, 5000, 0.5f); }},
    {"bomb", 0.8f, [](SynthBuffer& s) { Boom(s, 0, 0.7f, 0.8f); }},
    {"disco", 0.8f, [](SynthBuffer& s) { Arpeggio(s, 79, kRise, 6, 0.07f, Wave::Triangle, 0.3f); s.Noise(0, 0.6f, 8000, 9000, 0.05f, 0.1f); }},
    {"discoCombo", 1.1f, [](SynthBuffer& s) { Arpeggio(s, 72, kRise, 6, 0.06f, Wave::Square, 0.2f); Chord(s, 0.4f, 0.6f, 72, kMajorTriad, 4, Wave::Triangle, 0.15f); }},
    {"hammer", 0.4f, [](SynthBuffer& s) { Knock(s, 0, 180, 0.8f); s.Noise(0, 0.08f, 5000, 1000, 0.4f, 0.0005f, 3.0f); }},
    {"boulder", 0.8f, [](SynthBuffer& s) { s.Noise(0, 0.7f, 400, 150, 0.7f, 0.02f, 1.5f); Knock(s, 0.1f, 80, 0.6f); }},
    {"ultimateDisco", 1.6f, [](SynthBuffer& s) { for (int k = 0; k < 3; ++k) Arpeggio(s, 72 + 5 * k, kRise, 6, 0.05f, Wave::Triangle, 0.15f); Chord(s, 0.5f, 1.0f, 72, kMajorTriad, 4, Wave::Sine, 0.18f); }},
    {"tornado", 1.2f, [](SynthBuffer& s) { s.Noise(0, 1.1f, 300, 2500, 0.6f, 0.3f, 1.2f); s.Noise(0.2f, 0.8f, 2500, 400, 0.3f, 0.2f, 1.2f); }},
    {"prizeWheel", 1.4f, [](SynthBuffer& s) { for (int k = 0; k < 12; ++k) s.Tone(0.07f * static_cast<float>(k) * (1.0f + 0.04f * static_cast<float>(k)), 0.03f, 2200, 1800, 0.4f, Wave::Square, 0.0005f, 3.0f); }},
    {"gameOver", 1.4f, [](SynthBuffer& s) { for (int k = 0; k < 3; ++k) s.Tone(0.3f * static_cast<float>(k), 0.45f, N(67 - 3 * k), N(67 - 3 * k), 0.35f, Wave::Triangle, 0.01f, 1.2f); Chord(s, 0.9f, 0.5f, 55, kMinorTriad, 3, Wave::Sine, 0.2f); }},
    {"fish", 0.3f, [](SynthBuffer& s) { s.Pop(0, 500, 0.5f); s.Pop(0.1f, 650, 0.4f); }},
    {"iceBlock", 0.5f, [](SynthBuffer& s) { Crack(s, 0, 0.6f, 900); Glass(s, 0.03f, 0.3f); }},
    {"shuffle", 0.7f, [](SynthBuffer& s) { for (int k = 0; k < 3; ++k) Whoosh(s, 0.2f * static_cast<float>(k), 0.25f, 1500, 4000, 0.4f); }},
    {"wellDone", 1.2f, [](SynthBuffer& s) { Arpeggio(s, 72, kMajorTriad, 4, 0.12f, Wave::Triangle, 0.3f); Chord(s, 0.5f, 0.7f, 72, kMajorTriad, 4, Wave::Sine, 0.2f); }},
    {"balloonSequence", 0.9f, [](SynthBuffer& s) { for (int k = 0; k < 5; ++k) { s.Noise(0.15f * static_cast<float>(k), 0.12f, 8000, 1500, 0.6f, 0.0003f, 4.0f); s.Pop(0.15f * static_cast<float>(k), 380.0f + 40.0f * static_cast<float>(k), 0.25f); } }},
    {"blocksMatched", 0.25f, [](SynthBuffer& s) { s.Pop(0, 520, 0.6f); s.Noise(0, 0.08f, 5000, 2000, 0.25f, 0.0005f, 3.0f); }},
    {"goalBlocksMatched", 0.45f, [](SynthBuffer& s) { s.Pop(0, 520, 0.5f); Chime(s, 0.05f, 86, 0.3f); }},
    {"balloonPop", 0.25f, [](SynthBuffer& s) { s.Noise(0, 0.13f, 9000, 1800, 0.7f, 0.0003f, 4.0f); }},
    {"cageExplode", 0.6f, [](SynthBuffer& s) { for (int k = 0; k < 3; ++k) s.Bell(0.04f * static_cast<float>(k), 0.4f, 600.0f + 170.0f * static_cast<float>(k), 0.3f); s.Noise(0, 0.2f, 6000, 2000, 0.4f, 0.0005f, 3.0f); }},
    {"click", 0.08f, [](SynthBuffer& s) { s.Tone(0, 0.06f, 1800, 1200, 0.5f, Wave::Sine, 0.0005f, 3.0f); s.Noise(0, 0.015f, 6000, 4000, 0.2f, 0.0002f, 3.0f); }},
    {"coinAdd", 0.5f, [](SynthBuffer& s) { s.Bell(0, 0.2f, N(88), 0.35f); s.Bell(0.08f, 0.4f, N(95), 0.4f); }},
    {"coinPay", 0.5f, [](SynthBuffer& s) { s.Bell(0, 0.2f, N(95), 0.35f); s.Bell(0.08f, 0.4f, N(88), 0.4f); }},
    {"collectTarget", 0.4f, [](SynthBuffer& s) { Chime(s, 0, 84, 0.4f); }},
    {"ice", 0.4f, [](SynthBuffer& s) { Glass(s, 0, 0.4f); }},
    {"star1", 0.7f, [](SynthBuffer& s) { Chime(s, 0, 84, 0.45f); }},
    {"star2", 0.7f, [](SynthBuffer& s) { Chime(s, 0, 88, 0.45f); }},
    {"star3", 0.8f, [](SynthBuffer& s) { Chime(s, 0, 91, 0.45f); Chime(s, 0.05f, 96, 0.25f); }},
    {"start", 0.9f, [](SynthBuffer& s) { Arpeggio(s, 67, kMajorTriad, 4, 0.1f, Wave::Square, 0.2f); }},
    {"win", 2.0f, [](SynthBuffer& s) {
       constexpr int kSteps[] = {0, 4, 7, 12};
       // The notes start at 0, 0.12, 0.24 and 0.36 s, and the last rings until 0.66 s, into the
       // chord that begins at 0.5 s.
       Arpeggio(s, 72, kSteps, 4, 0.12f, Wave::Square, 0.18f);
       // Root 65 gives 65, 69, 72 and 77, a chord that shares note 72 with the closing one. It
       // ends at 1.0 s, just as that one starts.
       Chord(s, 0.5f, 0.5f, 65, kMajorTriad, 4, Wave::Triangle, 0.16f);
       // Ends at 1.9 s, inside the 2.0 s of the buffer.
       Chord(s, 1.0f, 0.9f, 72, kMajorTriad, 4, Wave::Triangle, 0.2f);
     }},
    {"MouseWindUp", 0.8f, [](SynthBuffer& s) { for (int k = 0; k < 10; ++k) s.Tone(0.07f * static_cast<float>(k), 0.025f, 1500.0f + 80.0f * static_cast<float>(k), 1200.0f, 0.35f, Wave::Square, 0.0005f, 3.0f); }},
    {"FlowerCollect", 0.6f, [](SynthBuffer& s) { Chime(s, 0, 86, 0.35f); Chime(s, 0.09f, 93, 0.3f); }},
    {"MouseRunAway", 0.6f, [](SynthBuffer& s) { for (int k = 0; k < 6; ++k) s.Tone(0.08f * static_cast<float>(k), 0.05f, 2500, 3200, 0.25f, Wave::Sine, 0.002f, 2.0f); }},
    {"FlowerBloom", 0.7f, [](SynthBuffer& s) { s.Tone(0, 0.6f, N(72), N(84), 0.25f, Wave::Sine, 0.05f, 1.2f); Chime(s, 0.3f, 91, 0.25f); }},
    {"FireHydrant", 0.9f, [](SynthBuffer& s) { s.Noise(0, 0.85f, 5000, 3000, 0.5f, 0.05f, 1.0f); }},
    {"MilkBottleBreak2", 0.5f, [](SynthBuffer& s) { Glass(s, 0, 0.6f); }},
    {"TennisBall", 0.3f, [](SynthBuffer& s) { Knock(s, 0, 260, 0.6f); Knock(s, 0.15f, 280, 0.35f); }},
    {"YarnBallExplode", 0.5f, [](SynthBuffer& s) { Whoosh(s, 0, 0.4f, 600, 1500, 0.5f); s.Pop(0, 250, 0.3f); }},
    {"YarnBallColor", 0.4f, [](SynthBuffer& s) { s.Tone(0, 0.3f, N(76), N(76), 0.35f, Wave::Triangle, 0.002f, 4.0f); s.Tone(0.05f, 0.3f, N(83), N(83), 0.25f, Wave::Triangle, 0.002f, 4.0f); }},
};

// The position is the track number handed to MusicSynth, so the order must follow its tracks. The
// array has that class's track count, so a missing name would leave a null pointer, which the
// comparisons with a string_view below cannot take.
constexpr const char* kMusic[MusicSynth::kTrackCount] = {"menu", "gamePlay1", "gamePlay2", "gamePlay3"};

// Depends on the bytes of the name alone, so renaming an effect also changes its noise.
std::uint32_t Seed(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a: each sound gets its own noise, run after run
  // The cast stops a char above 127 from being sign-extended, which would make the hash differ
  // between platforms with signed and unsigned char. The multiplication wraps modulo 2^32, as the
  // hash expects.
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

// The list is made at the first call and shared from then on. Its views point at the string
// literals of the two tables, so they stay valid for the whole run.
const std::vector<std::string_view>& SoundSynth::Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out(std::begin(kMusic), std::end(kMusic));
    for (const Effect& e : kEffects) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

// A name in neither table gives 0 as well, so 0 does not tell an effect from an unknown name.
float SoundSynth::MusicSeconds(std::string_view name) {
  for (int k = 0; k < MusicSynth::kTrackCount; ++k)
    if (name == kMusic[k]) return MusicSynth::Seconds(k);
  return 0.0f;
}

// Searching for a string_view makes std::find compare the text; comparing the stored pointers
// would miss an equal name held elsewhere.
bool SoundSynth::IsMusic(std::string_view name) {
  return std::find(std::begin(kMusic), std::end(kMusic), name) != std::end(kMusic);
}

// A track's name hides an effect of the same name, since the music is tried first. The name and
// rate are filled in before the search, so an unknown name comes back with both, no samples and a
// seconds() of 0.
SynthSound SoundSynth::Render(std::string_view name, int sampleRate) {
  SynthSound out;
  out.name = std::string(name);
  out.sampleRate = sampleRate;
  for (int k = 0; k < MusicSynth::kTrackCount; ++k) {
    if (name != kMusic[k]) continue;
    out.music = true;
    // The track is passed on as MusicSynth made it: the fade below would be heard as a dip at each
    // turn of the loop.
    out.samples = MusicSynth::Render(k, sampleRate);
    return out;
  }
  for (const Effect& e : kEffects) {
    if (name != e.name) continue;
    SynthBuffer buffer(sampleRate, e.seconds, Seed(name));
    e.make(buffer);
    // Sets the level of the finished mix, so it has to follow the recipe; the gains in the table
    // mainly balance the layers of one sound against each other.
    buffer.Normalize(0.8f);
    buffer.FadeOut(0.005f);  // no click where a cut-off tail meets silence
    out.samples = buffer.TakeSamples();
    return out;
  }
  return out;
}

}  // namespace platform
