#pragma once
// The game's three sound effects, synthesised on the spot: no sound files ship with the game. Each clip
// is synthesised when its samples are first asked for (when it is first heard), never while the game
// starts: a headless run, whose device only records names, never synthesises at all.
#include "engine/audio/AudioClip.h"

namespace engine {

class Synth {
  public:
    static constexpr int kSampleRate = 44100;
    // Every effect peaks here (-3 dBFS), loud enough on a phone speaker with room to spare.
    static constexpr float kPeakLevel = 0.7079458f;

    // "buttonClick": a soft, short pop, a sine falling in pitch (about 60 ms).
    static AudioClip MakeButtonClick();
    // "errorSound": a friendly "bwom-bwom", two rounded buzzes, the second lower (about 400 ms).
    static AudioClip MakeErrorSound();
    // "nextLevelSound": a bright chime rising through a major arpeggio (about 600 ms).
    static AudioClip MakeNextLevelSound();
};

}  // namespace engine
