/*
 * Tests sound by listening to what a loopback device puts out. Tones are generated with the sox
 * command, played through sources, and then measured by their peak and frequency. Ratios to a
 * single plain tone are compared rather than absolute levels wherever volumes or numbers of voices
 * matter.
 */
#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class AudioTest : public EngineTest {
protected:
    struct Heard {
        float peak = 0;
        float frequency = 0;
    };

    /// Half a second of a sine at a fiftieth of the full level, so that many can sound together unclipped.
    Ref<const SoundClip> Tone(int frequency, const std::string& name) {
        const std::string command = Format("sox -D -n -r 22050 -c 1 -b 16 '{0}' synth 0.5 sine {1} vol 0.02",
                                           (resources.Path() / name).string(), frequency);
        // The sox program must be installed, or the clip is not written and this expectation
        // fails.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return MediaFile::Load<SoundClip>(name);
    }

    static Ref<AudioSource> Play(const AudioSource::Sound& sound) {
        const Ref<AudioSource> source = SceneObject::Create("Sound")->Add<AudioSource>();
        source->SetSound(sound);
        source->Play();
        return source;
    }

    /// Lets a change settle, then listens for a tenth of a second.
    Heard Listen() const {
        device->Listen(0.05f);
        const std::vector<float> samples = device->Listen(0.1f);
        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, std::abs(samples[i]));
            // Counts the upward crossings of zero. Over a tenth of a second each stands for 10 Hz,
            // so 40 crossings mean 400 Hz, and a tolerance of 10 allows for one crossing at the
            // edge.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.frequency += 10;
        }
        return heard;
    }

    std::unique_ptr<AudioDevice> device = AudioDevice::Open(AudioDevice::Output::Loopback);
};

TEST_F(AudioTest, VolumePitchAndTheListenerShapeWhatIsHeard) {
    const Ref<const SoundClip> tone = Tone(400, "Tone.wav");
    EXPECT_NEAR(tone->Length(), 0.5, 1e-3);
    const Ref<AudioSource> source = Play({tone});
    const Heard plain = Listen();
    EXPECT_NEAR(plain.frequency, 400, 10);

    source->SetSound({.clip = tone, .volume = 0.5f, .pitch = 1.5f});
    source->Play();
    CreateFrom("AudioListener: {volume: 0.5}");
    const Heard changed = Listen();
    EXPECT_NEAR(changed.frequency, 600, 10);
    // The source's volume of 0.5 times the listener's 0.5 gives 0.25. The pitch of 1.5 raises 400
    // Hz to 600.
    EXPECT_NEAR(changed.peak / plain.peak, 0.25, 0.02);

    // At this pitch the clip of 0.5 seconds lasts only a third of a second. With the 0.15 seconds
    // heard before, 0.45 have passed, so it must be silent.
    device->Listen(0.3f);
    EXPECT_LT(Listen().peak, 1e-4);
}

TEST_F(AudioTest, ALoopSoundsWhileItsSourceIsEnabledAndExists) {
    const Ref<AudioSource> source = Play({.clip = Tone(400, "Tone.wav"), .loops = true});
    // Four times the length of the clip, so whatever sounds after this comes from looping.
    device->Listen(2);
    for (const bool isEnabled : {true, false, true}) {
        source->SetEnabled(isEnabled);
        EXPECT_EQ(Listen().peak > 0.005, isEnabled);
    }
    source->Object().Destroy();
    RunFrames();
    EXPECT_LT(Listen().peak, 1e-4);
}

TEST_F(AudioTest, VoicesAreCappedAndTheMusicIsNeverTheOneToGo) {
    const Ref<const SoundClip> shot = Tone(400, "Shot.wav");
    Play({shot});
    const float peakOfOne = Listen().peak;
    for (int i = 0; i < 10; ++i) Play({shot});
    // Equal tones in step add up their peaks, so the ratio to one tone gives the number of voices
    // that sound.
    EXPECT_NEAR(Listen().peak / peakOfOne, AudioDevice::MostVoicesOfAClip, 0.1);

    Play({.clip = Tone(1000, "Music.wav"), .volume = 0.1f, .loops = true});
    // Each shot has a clip of its own, so the cap for a single clip does not apply and only the
    // total is limited. The quiet music takes one of the voices, which leaves one fewer for the
    // shots.
    for (int i = 0; i < 30; ++i) Play({Tone(400, Format("Shot{0}.wav", i))});
    EXPECT_NEAR(Listen().peak / peakOfOne, AudioDevice::MostVoices - 1, 0.5);
    device->Listen(1);
    // The shots have ended after half a second, so hearing 1000 Hz shows that the music kept its
    // voice.
    EXPECT_NEAR(Listen().frequency, 1000, 10);
}

TEST_F(AudioTest, ARecipeIsRenderedByTheBuildAndABrokenFileIsNamed) {
    resources.Write("Broken.wav", "RIFF and no more");
    Play({MediaFile::Load<SoundClip>("Broken.wav")});
    EXPECT_THAT(TakeErrors(), ElementsAre("Broken.wav: this is no WAV file"));

    Play({MediaFile::Load<SoundClip>("Sounds/Click.wav")});
    EXPECT_GT(std::ranges::max(device->Listen(0.1f)), 0.1f);
}

}  // namespace
}  // namespace Tests
