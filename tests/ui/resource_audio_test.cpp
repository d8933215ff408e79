// The resource cache and its picture paths, clip lengths from file headers,
// and the three audio channels on the null device: music cross-fades, one
// voice at a time, effect clean-up, volumes and one-shots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/content_path.h"
#include "platform/ui/animation.h"
#include "tests/ui/ui_fixture.h"
#include "ui/resource_manager.h"

namespace hemline::test {
namespace {

using A = TYPE_AUDIO;

class ResourceTest : public UiLayerTest {};

TEST_F(ResourceTest, CacheReadsAPathOnceAndLooksAgainForMissingOnes) {
  // All later counts are relative to this baseline, so loads made while the fixture was set up do
  // not matter.
  const int before = rm->packageLoadCount();
  auto clip = rm->LoadObject<AnimationClip>("Animation/Popup/OpenPopup");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "OpenPopup");
  // The same pointer and an unchanged count together show that the second request came from the
  // cache.
  EXPECT_EQ(rm->LoadObject<AnimationClip>("Animation/Popup/OpenPopup"), clip);
  EXPECT_EQ(rm->packageLoadCount(), before + 1);

  GameObject* templ = rm->LoadObject("Popup/ButtonPopup");
  ASSERT_NE(templ, nullptr);
  EXPECT_FALSE(templ->activeInHierarchy());  // templates never run
  EXPECT_EQ(rm->LoadObject("Popup/ButtonPopup"), templ);
  EXPECT_EQ(rm->packageLoadCount(), before + 2);

  // A miss is not remembered as found: every request reads again.
  EXPECT_EQ(rm->LoadObject<Sprite>("Images/UI/no_such_picture"), nullptr);
  // Two requests for a missing picture cost two reads, which takes the count from 2 to 4. A
  // picture that appears later can thus still be found.
  EXPECT_EQ(rm->LoadObject<Sprite>("Images/UI/no_such_picture"), nullptr);
  EXPECT_EQ(rm->packageLoadCount(), before + 4);
  // The same path asked as another type is read again as that type.
  EXPECT_EQ(rm->LoadObject<AudioClip>("Animation/Popup/OpenPopup"), nullptr);
  // Asking for the path as a sound fails but still costs a read, and asking for the animation
  // again costs another, so the count goes from 4 to 6. The clip cached at the start does not
  // answer this request.
  EXPECT_NE(rm->LoadObject<AnimationClip>("Animation/Popup/OpenPopup"), nullptr);
  EXPECT_EQ(rm->packageLoadCount(), before + 6);
}

// Unknown reward kinds and ids must give an empty path. An unknown sound type is handled
// differently: the value 7 falls back to the plain Sounds folder.
TEST_F(ResourceTest, PicturePathsFollowTheContentFolders) {
  struct Case {
    int type, id;
    std::string path;
  } cases[] = {
      {20, 101, "Images/UI/3_item/item_gold"},
      {20, 9999, ""},                              // unknown resource: no picture
      {10, 5001, "Images/UI/3_item/reward_wear"},  // a wear reward shows its kind's icon
      {77, 1, ""},                                 // unknown kind
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResourceManager::RewardImagePath(c.type, c.id), c.path) << c.type << "/" << c.id;
  struct Sound {
    A type;
    std::string path;
  } sounds[] = {
      {A::BGM, "Sounds/BGM/x"}, {A::FX, "Sounds/Fx/x"}, {A::VOICE, "Sounds/Voice/x"}, {static_cast<A>(7), "Sounds/x"}};
  for (const Sound& s : sounds) EXPECT_EQ(ResourceManager::SoundPath(s.type, "x"), s.path);
}

// A WAV of `seconds` of 16-bit mono at 8 kHz, and an Ogg stream whose last page ends at `samples`.
void WriteWav(const std::string& file, double seconds) {
  // The sample count is truncated before it is doubled, so the data always holds whole 16-bit
  // samples. 1.5 seconds give 12000 samples and 24000 bytes.
  const uint32_t rate = 8000, bytes = static_cast<uint32_t>(seconds * rate) * 2;
  std::ofstream out(file, std::ios::binary);
  // Values are written in the byte order of the machine, which matches WAV on little-endian hosts.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36, plus the samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  // In order: PCM, one channel, sample rate, bytes per second, bytes per sample frame and bits per
  // sample. With 16-bit mono a frame is 2 bytes, hence rate * 2.
  u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}
// Builds just enough of an Ogg Vorbis file for its length to be read: a first page with the
// identification header and a last page with the end position. Checksums stay zero and there are
// no audio packets, so it is not meant for playback.
void WriteOgg(const std::string& file, uint32_t rate, uint64_t samples) {
  std::string b = "OggS";
  // The fixed page header is 27 bytes including "OggS", and one segment entry brings it to 28, so
  // 24 zero bytes follow the four letters.
  b += std::string(24, '\0');
  // The packet type byte and "vorbis" make 7 bytes, followed by a four-byte version and the
  // channel count, 2. The sample rate comes directly after these, lowest byte first.
  b += std::string("\x01vorbis", 7) + std::string(4, '\0') + '\x02';
  for (int i = 0; i < 4; ++i) b += static_cast<char>((rate >> (8 * i)) & 0xff);
  b += std::string(40, '\0');
  b += "OggS";
  b += '\0';
  // This flag marks the last page of the stream. The eight bytes after it are the page's end
  // position in samples, lowest byte first.
  b += '\x04';
  for (int i = 0; i < 8; ++i) b += static_cast<char>((samples >> (8 * i)) & 0xff);
  b += std::string(20, '\0');
  std::ofstream(file, std::ios::binary) << b;
}

TEST_F(ResourceTest, ClipLengthsComeFromTheFileHeaders) {
  // The process id in the folder name keeps test runs that happen at the same time from deleting
  // each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("hemline_ui_clips_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  WriteWav((dir / "a.wav").string(), 1.5);
  // 132300 samples at 44100 per second must come out as 3 seconds.
  WriteOgg((dir / "b.ogg").string(), 44100, 44100 * 3);
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read back.
  std::ofstream(dir / "c.wav") << "not a sound";
  EXPECT_FLOAT_EQ(ReadClipLength((dir / "a.wav").string()), 1.5f);
  EXPECT_FLOAT_EQ(ReadClipLength((dir / "b.ogg").string()), 3.f);
  // A negative length reports failure, both for a file that is not a sound and for one that does
  // not exist. Zero would not be told apart from an empty clip.
  EXPECT_LT(ReadClipLength((dir / "c.wav").string()), 0.f);
  EXPECT_LT(ReadClipLength((dir / "missing.ogg").string()), 0.f);
  // The clip is asked for by folder and name without an extension, and b.ogg is found.
  auto clip = audio->LoadClip(dir.string(), "b");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length, 3.f);
  std::filesystem::remove_all(dir);
}

// Names from downloaded scripts reach every kind of resource: each refuses a
// path that could leave the content folder, even one that would find a file.
TEST_F(ResourceTest, EveryKindRefusesPathsOutsideTheContentFolder) {
  const std::string built = HEMLINE_BUILT_CONTENT_DIR;
  // The proper paths are loaded first. A null result in the loop then comes from the spelling of
  // the path and not from missing content.
  ASSERT_NE(rm->LoadObject<AnimationClip>("Animation/Popup/OpenPopup"), nullptr);
  ASSERT_NE(rm->LoadObject("Popup/ButtonPopup"), nullptr);
  ASSERT_NE(audio->LoadClip(built, "Sounds/BGM/1_lobby"), nullptr);
  // Covers parent folders, a detour that ends at an existing file, an absolute path, a leading
  // dot, a doubled slash, a backslash, a trailing newline and the empty name. Each one must be
  // refused by every loader, whatever type is asked for.
  for (const char* bad :
       {"../content/layouts/Popup/ButtonPopup", "Popup/../Popup/ButtonPopup", "/Popup/ButtonPopup",
        "./Popup/ButtonPopup", "Popup//ButtonPopup", "Popup\\ButtonPopup", "Animation/Popup/../Popup/OpenPopup",
        "Sounds/BGM/../BGM/1_lobby", "Popup/ButtonPopup\n", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(IsContentPath(bad));
    EXPECT_EQ(rm->LoadObject<AudioClip>(bad), nullptr);
    EXPECT_EQ(rm->LoadObject<AnimationClip>(bad), nullptr);
    EXPECT_EQ(rm->LoadObject<Sprite>(bad), nullptr);
    EXPECT_EQ(rm->LoadObject(bad), nullptr);
    EXPECT_EQ(audio->LoadClip(built, bad), nullptr);
  }
  EXPECT_TRUE(IsContentPath("Sounds/Voice/v_1..2"));  // dots inside a name are a name
}

TEST(MixerAudioDevice, PlaysStopsAndLoopsAClipFromTheContent) {
  // SDL's dummy output mixes without a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto device = CreateMixerAudioDevice(&error);
  // A machine on which the mixer cannot be opened skips the test with the reason instead of
  // failing it.
  if (!device) GTEST_SKIP() << "no audio output: " << error;
  const auto dir = std::filesystem::temp_directory_path() / ("hemline_ui_mixer_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Sounds");
  WriteWav((dir / "Sounds/beep.wav").string(), 2.0);
  EXPECT_EQ(device->LoadClip(dir.string(), "Sounds/missing"), nullptr);
  auto clip = device->LoadClip(dir.string(), "Sounds/beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length, 2.f, 0.05f);
  auto a = device->CreateSource();
  auto b = device->CreateSource();
  a->SetClip(clip);
  b->SetClip(clip);
  // Only the first source loops. The second plays its 2 seconds once, which is long enough for the
  // checks that follow at once.
  a->SetLoop(true);
  a->SetVolume(0.5f);
  a->Play();
  b->Play();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());  // two sources of one clip sound together
  a->Pause();
  EXPECT_FALSE(a->isPlaying());
  a->Play();
  EXPECT_TRUE(a->isPlaying());
  // Stopping one source must leave the other one playing, even though both use the same clip.
  b->Stop();
  EXPECT_FALSE(b->isPlaying());
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FLOAT_EQ(a->volume(), 0.5f);
  // The sources are released before the device that created them, and the folder is removed last,
  // when no player can still need the file.
  a.reset();
  b.reset();
  device.reset();
  std::filesystem::remove_all(dir);
}

// Registers clips by path with chosen lengths, so the tests need no sound files and know when each
// clip ends.
class AudioTest : public UiLayerTest {
 protected:
  void SetUp() override {
    UiLayerTest::SetUp();
    for (const char* m : {"lobby", "story", "ending"}) audio->RegisterClip(std::string("Sounds/BGM/") + m, 60);
    for (const char* v : {"a", "b"}) audio->RegisterClip(std::string("Sounds/Voice/") + v, 5);
    // The first two effects last 30 seconds and the others half a second. After one second a test
    // thus has both playing and finished effects in the same channel.
    for (int i = 0; i < 8; ++i) audio->RegisterClip("Sounds/Fx/fx" + std::to_string(i), i < 2 ? 30.f : 0.5f);
    audio->RegisterClip("Sounds/Fx/ui_click", 0.2f);
  }
  // Returns -1 when the channel has no player of that name. That is not a valid volume, so the
  // comparison fails clearly instead of following a null pointer.
  float Volume(A type, const std::string& name) {
    AudioScript* s = rm->FindAudio(type, name);
    return s ? s->audioSource->volume() : -1.f;
  }
};

TEST_F(AudioTest, MusicCrossFadesOverTheFadeDuration) {
  rm->PlayAudio(A::BGM, "lobby");
  // A fade takes about one second, so 1.1 seconds bring the music to full volume before the next
  // step of the test.
  StepSeconds(1.1f);
  ASSERT_TRUE(rm->IsPlaying(A::BGM, "lobby"));
  EXPECT_FLOAT_EQ(Volume(A::BGM, "lobby"), 1.f);

  // The same music again continues without a restart or a new fade.
  rm->PlayAudio(A::BGM, "lobby");
  Step();
  EXPECT_FLOAT_EQ(Volume(A::BGM, "lobby"), 1.f);

  rm->PlayAudio(A::BGM, "story");
  StepSeconds(0.5f);
  // Halfway through the fade, one track has fallen to about 0.5 while the other has risen to about
  // 0.5. The tolerance covers the frames by which the two may differ.
  EXPECT_NEAR(Volume(A::BGM, "lobby"), 0.5f, 0.05f);
  EXPECT_NEAR(Volume(A::BGM, "story"), 0.5f, 0.05f);
  EXPECT_TRUE(rm->IsPlaying(A::BGM, "lobby"));
  // Brings the time since the change to 1.2 seconds, past the end of the fade.
  StepSeconds(0.7f);
  EXPECT_FALSE(rm->IsPlaying(A::BGM, "lobby"));  // faded out, stopped and hidden
  EXPECT_FALSE(rm->FindAudio(A::BGM, "lobby")->gameObject()->activeSelf());
  EXPECT_TRUE(rm->IsPlaying(A::BGM, "story"));
  EXPECT_FLOAT_EQ(Volume(A::BGM, "story"), 1.f);
  EXPECT_EQ(rm->FindPlayingAudios(A::BGM).size(), 1u);
  EXPECT_TRUE(rm->FindAudio(A::BGM, "story")->audioSource->loop());
}

// After 0.4 seconds the first track is partly faded but still playing. Asking for it again must
// cancel its pending stop, otherwise the end of the old fade would silence it during the two
// seconds that follow.
TEST_F(AudioTest, MusicAskedBackDuringItsFadeOutKeepsPlaying) {
  rm->PlayAudio(A::BGM, "lobby");
  StepSeconds(1.1f);
  rm->PlayAudio(A::BGM, "story");
  StepSeconds(0.4f);
  rm->PlayAudio(A::BGM, "lobby");
  StepSeconds(2.f);
  EXPECT_TRUE(rm->IsPlaying(A::BGM, "lobby"));
  EXPECT_FLOAT_EQ(Volume(A::BGM, "lobby"), 1.f);
  EXPECT_FALSE(rm->IsPlaying(A::BGM, "story"));
}

TEST_F(AudioTest, ChannelVolumesApplyAtOnceAndToNewPlayers) {
  rm->PlayAudio(A::BGM, "lobby");
  StepSeconds(1.1f);
  rm->SetBGMVolume(0.5f);
  // No frame has run since the volume was set, so the change reaches a playing track immediately
  // and not at the next update.
  EXPECT_FLOAT_EQ(Volume(A::BGM, "lobby"), 0.5f);
  rm->SetFXVolume(0.25f);
  rm->PlayAudio(A::FX, "ui_click");
  EXPECT_FLOAT_EQ(Volume(A::FX, "ui_click"), 0.25f);
  rm->SetVoiceVolume(0.75f);
  rm->PlayAudio(A::VOICE, "a");
  Step();
  EXPECT_FLOAT_EQ(Volume(A::VOICE, "a"), 0.75f);
  EXPECT_FLOAT_EQ(Volume(A::BGM, "lobby"), 0.5f);  // the other channels keep theirs
  // Music that starts later fades up to the channel volume, not to 1.
  rm->PlayAudio(A::BGM, "story");
  StepSeconds(1.2f);
  // The new track ends its fade at 0.5, the channel volume set earlier.
  EXPECT_FLOAT_EQ(Volume(A::BGM, "story"), 0.5f);
}

TEST_F(AudioTest, OneVoiceAtATimeAndNamesMatchExactlyOrAny) {
  rm->PlayAudio(A::VOICE, "a");
  Step();
  rm->PlayAudio(A::VOICE, "b");
  Step();
  EXPECT_FALSE(rm->IsPlaying(A::VOICE, "a"));
  EXPECT_TRUE(rm->IsPlaying(A::VOICE, "b"));
  // An empty name asks whether anything at all is playing in the channel.
  EXPECT_TRUE(rm->IsPlaying(A::VOICE, ""));
  EXPECT_FALSE(rm->IsPlaying(A::FX, ""));  // a channel never used
  EXPECT_EQ(rm->FindPlaying(A::BGM, "x"), nullptr);
  StepSeconds(5.1f);  // the clip ends by itself
  EXPECT_FALSE(rm->IsPlaying(A::VOICE, ""));
  // The length can still be asked after the voice has ended. An unknown name gives 0.
  EXPECT_FLOAT_EQ(rm->AudioTotalTime(A::VOICE, "b"), 5.f);
  EXPECT_FLOAT_EQ(rm->AudioTotalTime(A::VOICE, "missing"), 0.f);
}

TEST_F(AudioTest, ACrowdedChannelDropsItsSilentPlayersBeforeTheNextPlay) {
  for (int i = 0; i < 6; ++i) rm->PlayAudio(A::FX, "fx" + std::to_string(i));
  Step();
  StepSeconds(1.f);  // fx2..fx5 have ended; fx0 and fx1 still play
  // Players that have ended stay in the channel until something new is played, so all six are
  // still listed here.
  ASSERT_EQ(rm->dicAudio[A::FX].size(), 6u);
  rm->PlayAudio(A::FX, "fx6");
  // The next play first removes the four silent players. fx0 and fx1 remain, and with fx6 that
  // makes 3.
  EXPECT_EQ(rm->dicAudio[A::FX].size(), 3u);
  EXPECT_NE(rm->FindAudio(A::FX, "fx0"), nullptr);
  EXPECT_NE(rm->FindAudio(A::FX, "fx1"), nullptr);
  EXPECT_NE(rm->FindAudio(A::FX, "fx6"), nullptr);
  Step();

  // Stopping all but a few names; a name in every channel; everything.
  rm->PlayAudio(A::FX, "ui_click");
  Step();
  // With a list, the names are the ones to keep: everything else in the channel is stopped.
  rm->StopAudio(A::FX, std::vector<std::string>{"ui_click"});
  EXPECT_TRUE(rm->IsPlaying(A::FX, "ui_click"));
  EXPECT_FALSE(rm->IsPlaying(A::FX, "fx0"));
  // With only a name, the sound is stopped in whichever channel has it.
  rm->StopAudio(std::string("ui_click"));
  EXPECT_FALSE(rm->IsPlaying(A::FX, ""));
  rm->AllClearAudio();
  EXPECT_TRUE(rm->dicAudio.empty());
  Step();
}

TEST_F(AudioTest, AnOverlapShotPlaysOnceAndRemovesItself) {
  // A shot of this kind is not listed in a channel, so the only trace of it is one more child of
  // the manager. The child must be gone after 0.4 seconds, since the clip lasts 0.2.
  const int children = rm->gameObject()->childCount();
  rm->PlayAudio(A::FX, "ui_click", true);
  EXPECT_EQ(rm->FindAudio(A::FX, "ui_click"), nullptr);  // belongs to nobody
  Step();
  EXPECT_EQ(rm->gameObject()->childCount(), children + 1);
  StepSeconds(0.4f);
  EXPECT_EQ(rm->gameObject()->childCount(), children);
}

TEST_F(AudioTest, AWaitedPlayStartsAfterItsTimer) {
  // The last argument delays the start by 0.3 seconds: after 0.2 seconds nothing plays yet, after
  // 0.4 it does.
  rm->PlayAudio(A::FX, "fx0", false, 0.3f);
  StepSeconds(0.2f);
  EXPECT_FALSE(rm->IsPlaying(A::FX, "fx0"));
  StepSeconds(0.2f);
  EXPECT_TRUE(rm->IsPlaying(A::FX, "fx0"));
}

}  // namespace
}  // namespace hemline::test
