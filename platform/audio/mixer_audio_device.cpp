// The SDL2_mixer device. Every clip is a decoded chunk played on a mixer
// channel, music included: two pieces of music must sound together while they
// cross-fade, which the mixer's single music stream cannot do.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/content_path.h"

namespace hemline {

namespace {

// Sizes both the mixer's channel pool and owners_, so a channel number the mixer hands out is also
// a valid index into owners_.
constexpr int kChannels = 32;

// Owns the decoded samples. The chunk lives as long as the last shared pointer to the clip, so a
// source holding the clip keeps its samples in memory.
class MixerClip : public AudioClip {
 public:
  ~MixerClip() override {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_Chunk* chunk = nullptr;
};

class MixerDevice;

class MixerSource : public AudioSource {
 public:
  explicit MixerSource(MixerDevice& device) : device_(device) {}
  ~MixerSource() override;
  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    // Halts the channel while the old clip is still held, because dropping the last reference to
    // it frees the chunk.
    Stop();
    clip_ = std::move(clip);
  }
  const std::shared_ptr<const AudioClip>& clip() const override { return clip_; }
  void SetLoop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void SetVolume(float volume) override;
  float volume() const override { return volume_; }
  void Play() override;
  void Stop() override;
  void Pause() override;
  bool isPlaying() const override;

 private:
  bool OwnsChannel() const;
  // Stop reads owners_ through this reference and the destructor calls Stop, so a source has to be
  // destroyed before its device.
  MixerDevice& device_;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  int channel_ = -1;
};

class MixerDevice : public AudioDevice {
 public:
  MixerDevice() : owners_(kChannels, nullptr) {}
  ~MixerDevice() override {
    // -1 halts all channels. The rest undoes CreateMixerAudioDevice in reverse: the audio output
    // closes before its SDL subsystem goes.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* name() const override { return "SDL2_mixer"; }
  std::shared_ptr<const AudioClip> LoadClip(const std::string& contentRoot, const std::string& path) override {
    if (!IsContentPath(path)) return nullptr;
    for (const char* ext : {".ogg", ".wav"}) {
      const std::string file = contentRoot + "/" + path + ext;
      Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
      if (!chunk) continue;
      auto clip = std::make_shared<MixerClip>();
      clip->path = path;
      clip->chunk = chunk;
      int freq = 0, channels = 0;
      Uint16 format = 0;
      // Mix_LoadWAV converts to the opened output format, so the length follows from that format
      // and not from the file's. At 44100 Hz, stereo, 16 bit, a second takes 176400 bytes, so a
      // chunk of 352800 bytes lasts 2 s.
      Mix_QuerySpec(&freq, &format, &channels);
      const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
      if (freq > 0 && channels > 0 && bytes > 0)
        clip->length = static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes);
      return clip;
    }
    return nullptr;
  }
  std::unique_ptr<AudioSource> CreateSource() override { return std::make_unique<MixerSource>(*this); }

  // Which source last started on each channel: a channel that finished may be
  // taken by another source, and the first must no longer control it.
  std::vector<const MixerSource*> owners_;
};

MixerSource::~MixerSource() { Stop(); }

bool MixerSource::OwnsChannel() const {
  return channel_ >= 0 && channel_ < kChannels && device_.owners_[channel_] == this;
}

void MixerSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  // Adding 0.5 rounds to the nearest mixer step: 0.7 * 128 = 89.6 becomes 90. Without a channel
  // the value just waits in volume_ for the next Play.
  if (OwnsChannel()) Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
}

void MixerSource::Play() {
  // The cast is unchecked, so the clip has to come from this device's LoadClip.
  auto* clip = static_cast<const MixerClip*>(clip_.get());
  if (!clip || !clip->chunk) return;
  if (OwnsChannel() && Mix_Paused(channel_) && Mix_GetChunk(channel_) == clip->chunk) {
    Mix_Resume(channel_);
    return;
  }
  // Gives up the source's own channel first, so a restart does not sound on top of its earlier
  // run.
  Stop();
  channel_ = Mix_PlayChannel(-1, clip->chunk, loop_ ? -1 : 0);
  if (channel_ < 0) return;  // every channel busy: this sound is dropped
  device_.owners_[channel_] = this;
  // A channel keeps the volume of its previous sound, so it is set again at each start.
  Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
}

void MixerSource::Stop() {
  // Without this check a source whose sound ended long ago would silence whichever source uses the
  // channel now.
  if (OwnsChannel()) {
    Mix_HaltChannel(channel_);
    device_.owners_[channel_] = nullptr;
  }
  channel_ = -1;
}

void MixerSource::Pause() {
  if (OwnsChannel()) Mix_Pause(channel_);
}

bool MixerSource::isPlaying() const {
  auto* clip = static_cast<const MixerClip*>(clip_.get());
  // Mix_Playing also counts paused channels, hence the separate test for a pause.
  return clip && OwnsChannel() && Mix_Playing(channel_) && !Mix_Paused(channel_) &&
         Mix_GetChunk(channel_) == clip->chunk;
}

}  // namespace

std::unique_ptr<AudioDevice> CreateMixerAudioDevice(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    // Takes back the subsystem start above, so a failed call leaves no audio subsystem reference
    // behind.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<MixerDevice>();
}

}  // namespace hemline
