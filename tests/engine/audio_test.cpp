/*
 * Tests the game's sounds in layers: the clips that Synth makes, the lazy and shared samples of an
 * AudioClip, the mixing done by EffectVoice, and the devices that play clips. Clip tests measure
 * the samples themselves for length, peak, jumps, offset and pitch. Device tests run one contract
 * over the silent device, SDL's dummy driver and a driver name that cannot open, then check SDL's
 * opening, timing and messages separately. The driver is chosen through an environment variable
 * shared by the whole process, so it has to be set before a device opens. The synthesis counter is
 * shared in the same way and is reset by the test that reads it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/EffectVoice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/Synth.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::EffectVoice;
using engine::NullAudioDevice;
using engine::SdlAudioDevice;
using engine::Synth;

// ---------------------------------------------------------------------------------------------
// The synthesised effects

// The strongest frequency between 100 Hz and 4 kHz in a stretch of the clip (Hann-windowed DFT).
double DominantHz(const AudioClip& clip, double fromSeconds, double toSeconds) {
    const auto first = static_cast<size_t>(fromSeconds * clip.sampleRate);
    // The end is clamped to the clip, so a window may reach past a short effect. If nothing is
    // left in the window, each power is 0 and the result is 100, the first frequency tried.
    const auto last = std::min(clip.samples().size(), static_cast<size_t>(toSeconds * clip.sampleRate));
    std::vector<double> windowed;
    for (size_t i = first; i < last; ++i) {
        // The weight rises from 0 at the window's start to 1 at its middle and falls back towards
        // 0. Without this taper the cut edges would spread power into neighbouring frequencies and
        // could shift the peak.
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i - first) /
                                                 static_cast<double>(last - first));
        windowed.push_back(clip.samples()[i] * hann);
    }
    // A power is never negative, so starting at -1 lets the first frequency win even on pure
    // silence.
    double bestHz = 0, bestPower = -1;
    for (int hz = 100; hz <= 4000; hz += 4) {
        // One sample's rotation at this frequency. At 500 Hz and 44100 samples a second the phasor
        // comes full circle every 88.2 samples, so a 500 Hz tone adds up in one direction while
        // others largely cancel.
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * hz / clip.sampleRate);
        std::complex<double> phasor = 1, sum = 0;
        for (double sample : windowed) {
            sum += sample * phasor;
            phasor *= turn;
        }
        // The comparison is strict, so on a tie the lower frequency stays. The answer is a
        // multiple of 4 Hz, which the pitch ranges in the tests leave room for.
        if (std::norm(sum) > bestPower) bestPower = std::norm(sum), bestHz = hz;
    }
    return bestHz;
}

struct EffectCase {
    // Serves both as the name the clip must carry and as the suffix of the test's name, where
    // googletest accepts only letters, digits and underscores.
    const char* name;
    AudioClip (*make)();
    float minSeconds, maxSeconds;
};

// Googletest finds this by argument-dependent lookup and prints the name in its messages instead
// of the struct's raw bytes.
void PrintTo(const EffectCase& effect, std::ostream* out) { *out << effect.name; }

class EffectTest : public testing::TestWithParam<EffectCase> {};

INSTANTIATE_TEST_SUITE_P(Effects, EffectTest,
                         testing::Values(EffectCase{"buttonClick", Synth::MakeButtonClick, 0.04f, 0.10f},
                                         EffectCase{"errorSound", Synth::MakeErrorSound, 0.30f, 0.50f},
                                         EffectCase{"nextLevelSound", Synth::MakeNextLevelSound, 0.45f,
                                                    0.75f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(EffectTest, IsNamedLastsAsIntendedAndComesOutTheSameEveryTime) {
    const AudioClip clip = GetParam().make();
    EXPECT_EQ(clip.name, GetParam().name);
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_GE(clip.durationSeconds(), GetParam().minSeconds);
    EXPECT_LE(clip.durationSeconds(), GetParam().maxSeconds);
    // Makes the effect a second time and compares sample by sample, so unseeded noise or any
    // dependence on time would show up here.
    EXPECT_EQ(clip.samples(), GetParam().make().samples());
}

TEST_P(EffectTest, PeaksNearMinusThreeDecibelsWithoutClipping) {
    const AudioClip clip = GetParam().make();
    int peak = 0;
    // Widening to int keeps the magnitude of -32768, since 32768 does not fit in an int16_t.
    for (int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767);
    // Full scale counts as 0 dB. The tolerance admits peaks from about 22540 to 23875, and a
    // silent clip gives minus infinity, which fails.
    const double peakDb = 20 * std::log10(peak / 32768.0);
    EXPECT_NEAR(peakDb, -3.0, 0.25);
}

// A click is heard wherever the waveform jumps: at either end, or inside where a note starts badly.
TEST_P(EffectTest, StartsAndEndsInSilenceWithoutJumpsOrOffset) {
    const AudioClip clip = GetParam().make();
    // An assertion that ends the test, because front() and back() below are undefined on an empty
    // clip.
    ASSERT_GT(clip.samples().size(), 100u);
    EXPECT_LE(std::abs(clip.samples().front()), 16);
    EXPECT_LE(std::abs(clip.samples().back()), 16);

    int largestStep = 0;
    double sum = 0;
    for (size_t i = 0; i < clip.samples().size(); ++i) {
        sum += clip.samples()[i];
        // The subtraction is done in int, so even a swing from -32768 to 32767 is measured as
        // 65535 rather than wrapping.
        if (i > 0) largestStep = std::max(largestStep, std::abs(clip.samples()[i] - clip.samples()[i - 1]));
    }
    EXPECT_LT(largestStep, 8192) << "a jump of a quarter of full scale between two samples";
    // The mean may stray about 65 steps from zero. A larger constant offset would itself be a jump
    // when the effect starts and stops.
    EXPECT_LT(std::abs(sum / static_cast<double>(clip.samples().size())), 0.002 * 32768) << "DC offset";
}

// The pitch of each effect where it matters: where the error sound falls, where the chime climbs.
TEST(EffectPitch, MovesTheIntendedWay) {
    struct Window {
        const char* effect;
        AudioClip clip;
        double fromSeconds, toSeconds, lowHz, highHz;
    };
    const AudioClip click = Synth::MakeButtonClick();
    const AudioClip error = Synth::MakeErrorSound();
    const AudioClip chime = Synth::MakeNextLevelSound();
    // Times are in seconds and both frequency limits are inclusive. C5 is about 523 Hz and C6
    // about 1047 Hz, an octave apart, so the two chime windows also prove the climb.
    const Window windows[] = {
        {"click, whole", click, 0.0, 0.06, 600, 1600},
        {"error, first bwom", error, 0.02, 0.16, 290, 350},
        {"error, second bwom", error, 0.22, 0.36, 215, 265},
        {"chime, first note (C5)", chime, 0.01, 0.085, 500, 550},
        {"chime, top note (C6)", chime, 0.32, 0.50, 1010, 1080},
    };
    for (const Window& w : windows) {
        const double hz = DominantHz(w.clip, w.fromSeconds, w.toSeconds);
        EXPECT_GE(hz, w.lowHz) << w.effect;
        EXPECT_LE(hz, w.highHz) << w.effect;
    }
}

TEST(AudioClip, DurationIsZeroWithoutASampleRate) {
    // 22050 samples at 44100 a second last half a second. The outer parentheses keep the
    // preprocessor from splitting the braced list at its commas.
    EXPECT_FLOAT_EQ((AudioClip{"half", std::vector<int16_t>(22050), 44100}.durationSeconds()), 0.5f);
    EXPECT_EQ((AudioClip{"broken", std::vector<int16_t>(100), 0}.durationSeconds()), 0.0f);
    EXPECT_EQ((AudioClip{"broken", std::vector<int16_t>(100), -8000}.durationSeconds()), 0.0f);
}

// Synthesising the effects is most of the work of a game's sounds: it waits until a clip is heard.
int g_synthesised = 0;
// Stands in for a real synthesiser and counts its runs. Its 441 samples last 10 ms at 44100 a
// second.
std::vector<int16_t> CountedSynthesis() {
    ++g_synthesised;
    return std::vector<int16_t>(441, 100);
}

TEST(AudioClip, IsSynthesisedOnceWhenFirstHeardAndNotBefore) {
    // The counter outlives a test, so a repeated run in the same process would otherwise start
    // from the old count.
    g_synthesised = 0;
    const AudioClip clip("counted", CountedSynthesis, 44100);
    // Copied before anything is synthesised, so the sharing must cover samples that do not exist
    // yet. If each copy made its own, the count below would be 2.
    const AudioClip copy = clip;
    NullAudioDevice headless;
    headless.Play(copy);
    EXPECT_EQ(headless.lastStartedClip(), "counted");
    EXPECT_EQ(g_synthesised, 0) << "a headless run records the name and never synthesises";

    EXPECT_EQ(clip.samples().size(), 441u);
    EXPECT_EQ(copy.samples().size(), 441u) << "copies share the samples";
    EXPECT_FLOAT_EQ(copy.durationSeconds(), 0.01f);
    EXPECT_EQ(g_synthesised, 1);
    EXPECT_TRUE(AudioClip().samples().empty());
}

// ---------------------------------------------------------------------------------------------
// The one effect that sounds at a time, as the device's callback mixes it

std::vector<int16_t> Fill(EffectVoice& voice, size_t count) {
    std::vector<int16_t> out(count, 12345);  // anything not written would show
    voice.Fill(out.data(), out.size());
    return out;
}

TEST(EffectVoice, PlaysToItsEndThenSilence) {
    EffectVoice voice;
    EXPECT_FALSE(voice.playing());
    EXPECT_EQ(Fill(voice, 3), (std::vector<int16_t>{0, 0, 0})) << "silence before any effect";
    voice.Start({1000, -2000, 3000});
    EXPECT_TRUE(voice.playing());
    EXPECT_EQ(Fill(voice, 2), (std::vector<int16_t>{1000, -2000}));
    EXPECT_TRUE(voice.playing());
    // One sample was left after the first two, and the rest of the buffer must be overwritten with
    // zeros, or the filler value from the helper would be heard.
    EXPECT_EQ(Fill(voice, 4), (std::vector<int16_t>{3000, 0, 0, 0})) << "the buffer outlasts the effect";
    EXPECT_FALSE(voice.playing());
}

TEST(EffectVoice, ANewEffectOrAStopCutsOffTheOneSounding) {
    EffectVoice voice;
    voice.Start({1, 2, 3, 4});
    // Moves the read position to 2, so the next Start has to reset it as well as replace the
    // samples. Otherwise the two-sample effect would seem to be over already.
    Fill(voice, 2);
    voice.Start({7, 8});
    EXPECT_EQ(Fill(voice, 3), (std::vector<int16_t>{7, 8, 0})) << "from the new one's start, nothing mixed";
    voice.Start({5, 6});
    voice.Stop();
    EXPECT_FALSE(voice.playing());
    EXPECT_EQ(Fill(voice, 2), (std::vector<int16_t>{0, 0}));
}

TEST(EffectVoice, ScalesByTheListenerVolume) {
    // Halves round to the even neighbour: at volume 0.5, 32767 gives 16383.5 and becomes 16384,
    // 101 gives 50.5 and becomes 50, and -1 gives -0.5 and becomes 0. Truncating, or rounding
    // halves away from zero, would fail this row.
    const struct {
        float volume;
        std::vector<int16_t> heard;
    } cases[] = {{1.0f, {32767, -32767, 101, -1}},
                 {0.5f, {16384, -16384, 50, 0}},
                 {0.25f, {8192, -8192, 25, 0}},
                 {0.0f, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        EffectVoice voice;
        voice.SetVolume(c.volume);
        voice.Start({32767, -32767, 101, -1});
        EXPECT_EQ(Fill(voice, 4), c.heard) << "volume " << c.volume;
    }
    EffectVoice voice;  // a change of volume holds for the effect already sounding
    voice.Start({1000, 1000});
    Fill(voice, 1);
    voice.SetVolume(0.0f);
    EXPECT_EQ(Fill(voice, 1), (std::vector<int16_t>{0}));
}

// ---------------------------------------------------------------------------------------------
// What every audio device promises, the silent one and the SDL one alike

struct DeviceCase {
    const char* name;
    // A std::function rather than a function pointer, because the lambda for the silent device
    // returns a pointer to the derived type, which is converted to the base type on the call.
    std::function<std::unique_ptr<AudioDevice>()> make;
};

void PrintTo(const DeviceCase& device, std::ostream* out) { *out << device.name; }

std::unique_ptr<AudioDevice> MakeSdlDevice(const char* driver = "dummy") {
    // The setting remains after this returns, and it must: the device opens only at Prepare or the
    // first sound. The final 1 replaces a value left by an earlier test.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return std::make_unique<SdlAudioDevice>();
}

class DeviceContractTest : public testing::TestWithParam<DeviceCase> {};

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceContractTest,
    testing::Values(DeviceCase{"Null", [] { return std::make_unique<NullAudioDevice>(); }},
                    DeviceCase{"Sdl", [] { return MakeSdlDevice(); }},
                    DeviceCase{"SdlWithoutDevice", [] { return MakeSdlDevice("no-such-driver"); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(DeviceContractTest, RecordsTheLastStartedClip) {
    const auto device = GetParam().make();
    EXPECT_EQ(device->lastStartedClip(), "none");
    EXPECT_FLOAT_EQ(device->listenerVolume(), 1.0f);

    const AudioClip error = Synth::MakeErrorSound();
    const AudioClip click = Synth::MakeButtonClick();
    device->Play(error);
    EXPECT_EQ(device->lastStartedClip(), "errorSound");
    device->Play(click);
    EXPECT_EQ(device->lastStartedClip(), "buttonClick");
    device->Stop();
    // Checked only after Stop, since the silent device reports false even after Play and the
    // contract has to hold for all the cases.
    EXPECT_FALSE(device->IsPlaying());
    EXPECT_EQ(device->lastStartedClip(), "buttonClick") << "stopping does not forget what was started";
}

TEST_P(DeviceContractTest, ClampsTheListenerVolume) {
    const auto device = GetParam().make();
    // NaN needs its own handling, because it compares false with both limits and std::clamp would
    // hand it straight back. Here it must become silence, while infinity ends at full volume.
    const struct {
        float given, kept;
    } cases[] = {{0.25f, 0.25f},
                 {1.0f, 1.0f},
                 {0.0f, 0.0f},
                 {-0.5f, 0.0f},
                 {3.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        device->SetListenerVolume(c.given);
        EXPECT_EQ(device->listenerVolume(), c.kept) << "given " << c.given;
    }
}

TEST(NullAudioDevice, NeverClaimsToBePlaying) {
    NullAudioDevice device;
    device.Play(Synth::MakeNextLevelSound());
    EXPECT_FALSE(device.IsPlaying());
}

// ---------------------------------------------------------------------------------------------
// The SDL device on SDL's dummy driver: a real audio device, its callback run at real-time pace,
// heard by no one

class SdlAudioDeviceTest : public testing::Test {
  protected:
    void SetUp() override {
        // The factory returns the base type but always builds an SdlAudioDevice, which makes the
        // static_cast valid. Ownership passes from the released pointer straight into the new one.
        device = std::unique_ptr<SdlAudioDevice>(static_cast<SdlAudioDevice*>(MakeSdlDevice().release()));
        device->Prepare();
        // A failed assertion in SetUp makes googletest skip the test body, so the tests below can
        // count on an open device.
        ASSERT_TRUE(device->isOpen()) << "the dummy driver always opens";
    }
    std::unique_ptr<SdlAudioDevice> device;
    const AudioClip error = Synth::MakeErrorSound();
    const AudioClip click = Synth::MakeButtonClick();
};

TEST_F(SdlAudioDeviceTest, PlaysUntilStopped) {
    device->Play(error);
    EXPECT_TRUE(device->IsPlaying());
    device->Play(click);  // cuts the error sound off, and plays on
    EXPECT_TRUE(device->IsPlaying());
    device->Stop();
    EXPECT_FALSE(device->IsPlaying());
}

TEST_F(SdlAudioDeviceTest, StopsPlayingWhenTheClipEnds) {
    device->Play(click);
    EXPECT_TRUE(device->IsPlaying());
    // Generous: the dummy driver consumes about a 60 ms clip in real time, plus its buffer.
    for (int waited = 0; device->IsPlaying() && waited < 3000; waited += 10) SDL_Delay(10);
    // The wait ends either when the clip does or after 3 seconds, and this tells the two apart.
    EXPECT_FALSE(device->IsPlaying());
    EXPECT_EQ(device->lastStartedClip(), "buttonClick");
}

// A clip at another rate is brought to the device's: it lasts as long at the device's rate, and it plays.
TEST_F(SdlAudioDeviceTest, PlaysAClipOfAnotherRateForItsLength) {
    const AudioClip tone{"tone", std::vector<int16_t>(2205, 1000), 22050};  // 100 ms
    // Twice the rate needs twice the samples, so 2205 become about 4410. The tolerance of 64,
    // about 1.5 ms, leaves room for the converter's handling of the ends, while an unconverted
    // clip would miss by 2205.
    const std::vector<int16_t> atDeviceRate =
        engine::Resample(tone.samples(), tone.sampleRate, SdlAudioDevice::kRate);
    EXPECT_NEAR(static_cast<double>(atDeviceRate.size()), 4410.0, 64.0) << "the rate was not converted";
    device->Play(tone);
    EXPECT_TRUE(device->IsPlaying());
    for (int waited = 0; device->IsPlaying() && waited < 3000; waited += 5) SDL_Delay(5);
    EXPECT_FALSE(device->IsPlaying());
}

TEST_F(SdlAudioDeviceTest, UnplayableClipsStillCutOffAndAreRecorded) {
    const AudioClip empty{"blank", {}, 44100};
    const AudioClip noRate{"rateless", std::vector<int16_t>(100, 5), 0};
    for (const AudioClip* unplayable : {&empty, &noRate}) {
        // Something must be sounding first, or the check that the unplayable clip cut it off would
        // pass without proving anything.
        device->Play(error);
        testing::internal::CaptureStderr();
        device->Play(*unplayable);
        device->Play(*unplayable);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(device->IsPlaying()) << unplayable->name;
        EXPECT_EQ(device->lastStartedClip(), unplayable->name);
        const bool complains = unplayable->sampleRate <= 0;
        EXPECT_EQ(said.find("rateless") != std::string::npos, complains) << said;
        // First and last occurrence coincide when the name appears once. For the blank clip both
        // searches find nothing and return npos, so the equality holds there too.
        EXPECT_EQ(said.find("rateless"), said.rfind("rateless")) << "said once, not on every play: " << said;
    }
}

// Opening the card waits for the first screen (Prepare) or the first sound, whichever comes first.
TEST(SdlAudioDeviceOpening, OpensOnPrepareOrTheFirstSound) {
    for (const bool prepared : {true, false}) {
        auto device = MakeSdlDevice();
        auto* sdl = static_cast<SdlAudioDevice*>(device.get());
        EXPECT_FALSE(sdl->isOpen()) << "made, not opened";
        // Called while the device is still closed, so in both passes the volume is set before
        // there is any open card to apply it to.
        device->SetListenerVolume(0.5f);
        if (prepared) device->Prepare();
        device->Play(Synth::MakeButtonClick());
        EXPECT_TRUE(sdl->isOpen()) << (prepared ? "prepared" : "opened by the first sound");
        EXPECT_TRUE(device->IsPlaying());
    }
}

TEST(SdlAudioDeviceFallback, WithoutAnAudioDeviceSaysSoOnceAndPlaysSilently) {
    // Capturing starts before the device is made, so a message is caught whether it comes from
    // construction, Prepare or a Play.
    testing::internal::CaptureStderr();
    auto device = MakeSdlDevice("no-such-driver");
    auto* sdl = static_cast<SdlAudioDevice*>(device.get());
    device->Prepare();
    // Together with Prepare, these give the device four occasions to report the missing driver, of
    // which it may use only one.
    for (int i = 0; i < 3; ++i) device->Play(Synth::MakeButtonClick());
    device->SetListenerVolume(0.0f);
    device->Stop();
    const std::string said = testing::internal::GetCapturedStderr();
    // Puts the working driver back, since the factory left the bad name in the environment of the
    // whole process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_FALSE(sdl->isOpen());
    EXPECT_FALSE(device->IsPlaying());
    EXPECT_EQ(device->lastStartedClip(), "buttonClick");
    EXPECT_NE(said.find("no sound"), std::string::npos) << said;
    EXPECT_EQ(said.find("no sound"), said.rfind("no sound")) << said;
}

}  // namespace
