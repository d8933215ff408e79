/*
 * Imitates sound output by bookkeeping: a source notes when its clip started and compares the
 * device's clock with the clip's length to tell whether it would still be sounding. Lengths come
 * from registered clips or are worked out from the bytes of a WAV or Ogg file, with the parser
 * chosen by the file's leading bytes and not by its extension. Sources ask their device for the
 * time and report started clips to it, so the device has to outlive them. The slot for the current
 * device is kept here as well.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/content_path.h"
#include "platform/core/engine.h"

namespace hemline {

namespace {

std::unique_ptr<AudioDevice>& CurrentSlot() {
  static std::unique_ptr<AudioDevice> device;
  return device;
}

// Little-endian: the bytes 44 AC 00 00 (hex) give 68 + 172 * 256 = 44100. The top byte is made
// unsigned before the shift, since shifting 0x80 or more by 24 would not fit a signed int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Walks the chunks after the 12-byte RIFF header. The byte rate from "fmt " has to be known before
// "data" is reached, otherwise the result is -1. With 176400 bytes per second, 352800 bytes of
// data make 2 s.
float WavLength(const std::vector<unsigned char>& b) {
  uint32_t byteRate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Le32(&b[at + 4]);
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && at + 8 + 16 <= b.size()) byteRate = Le32(&b[at + 8 + 8]);
    if (std::memcmp(&b[at], "data", 4) == 0) {
      if (byteRate == 0) return -1;
      // A streamed file may give a size past the end: count what is there.
      const uint64_t have = std::min<uint64_t>(size, b.size() - (at + 8));
      return static_cast<float>(static_cast<double>(have) / byteRate);
    }
    // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14 with its header.
    at += 8 + size + (size & 1);
  }
  return -1;
}

float OggLength(const std::vector<unsigned char>& b) {
  static const unsigned char kIdent[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  auto ident =
      std::search(b.begin(), b.begin() + std::min<size_t>(b.size(), 4096), std::begin(kIdent), std::end(kIdent));
  if (ident == b.end() || static_cast<size_t>(ident - b.begin()) + 16 > b.size()) return -1;
  // The sample rate follows 7 signature bytes, 4 of version and 1 of channel count.
  const uint32_t rate = Le32(&*(ident + 12));
  if (rate == 0) return -1;
  // The granule position of the last page is the stream's length in samples.
  for (size_t at = b.size() >= 14 ? b.size() - 14 : 0; at > 0; --at) {
    // The search runs backwards from the last position where 14 bytes remain, enough for the page
    // header up to the end of its granule position at bytes 6 to 13.
    if (std::memcmp(&b[at], "OggS", 4) != 0) continue;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = (granule << 8) | b[at + 6 + i];
    if (granule == ~uint64_t{0}) continue;  // a page with no finished packet
    return static_cast<float>(static_cast<double>(granule) / rate);
  }
  return -1;
}

class NullSource : public AudioSource {
 public:
  explicit NullSource(NullAudioDevice& device) : device_(device) {}
  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    Stop();
    clip_ = std::move(clip);
  }
  const std::shared_ptr<const AudioClip>& clip() const override { return clip_; }
  void SetLoop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void SetVolume(float volume) override { volume_ = std::clamp(volume, 0.f, 1.f); }
  float volume() const override { return volume_; }
  void Play() override {
    // Only a Play after Pause keeps the elapsed time; otherwise the clip starts over. A resume is
    // recorded as a start too.
    if (!paused_) offset_ = 0;
    paused_ = false;
    playing_ = true;
    start_ = device_.Now();
    if (clip_) device_.RecordStart(clip_->path);
  }
  void Stop() override {
    playing_ = paused_ = false;
    offset_ = 0;
  }
  void Pause() override {
    if (!isPlaying()) return;
    // Collects the time played before the pause. A 10 s clip started at 100 and paused at 103 has
    // an offset of 3; resumed at 110, it ends at 117.
    offset_ += device_.Now() - start_;
    playing_ = false;
    paused_ = true;
  }
  bool isPlaying() const override {
    if (!playing_ || !clip_) return false;
    return loop_ || offset_ + (device_.Now() - start_) < clip_->length;
  }

 private:
  NullAudioDevice& device_;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false, playing_ = false, paused_ = false;
  float volume_ = 1;
  double start_ = 0, offset_ = 0;
};

}  // namespace

AudioDevice& AudioDevice::Current() {
  auto& slot = CurrentSlot();
  // Also refills the slot after SetCurrent was given null, so the returned reference has a device
  // behind it.
  if (!slot) slot = std::make_unique<NullAudioDevice>();
  return *slot;
}

void AudioDevice::SetCurrent(std::unique_ptr<AudioDevice> device) { CurrentSlot() = std::move(device); }

float ReadClipLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1;
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(&b[8], "WAVE", 4) == 0)
    return WavLength(b);
  if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) return OggLength(b);
  return -1;
}

NullAudioDevice::NullAudioDevice(std::function<double()> clock) : clock_(std::move(clock)) {}

double NullAudioDevice::Now() const {
  if (clock_) return clock_();
  // Without a clock or an engine time stands at 0, so a started clip of positive length does not
  // end by itself.
  return Engine::HasCurrent() ? Engine::Current().unscaledTime() : 0.0;
}

void NullAudioDevice::RegisterClip(const std::string& path, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->length = lengthSeconds;
  registered_.push_back(std::move(clip));
}

std::shared_ptr<const AudioClip> NullAudioDevice::LoadClip(const std::string& contentRoot, const std::string& path) {
  ++loads_;
  // Registered clips come before files and need no valid content path; for a path registered twice
  // the first one wins.
  for (auto& c : registered_)
    if (c->path == path) return c;
  if (!IsContentPath(path)) return nullptr;
  for (const char* ext : {".ogg", ".wav"}) {
    const float length = ReadClipLength(contentRoot + "/" + path + ext);
    if (length < 0) continue;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->length = length;
    return clip;
  }
  return nullptr;
}

std::unique_ptr<AudioSource> NullAudioDevice::CreateSource() { return std::make_unique<NullSource>(*this); }

}  // namespace hemline
