#pragma once
// Audio playback behind one interface, so the game's sound code runs the same
// in a window (SDL2_mixer) and headless (the null device, which plays nothing
// but keeps every source's clip, loop, volume and playing state, and knows how
// long each clip is, so tests can check what plays and when it ends).
//
// Clips are addressed by resource path without extension ("Sounds/BGM/bgm_lobby");
// the device looks for "<content root>/<path>.ogg" and then ".wav".
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hemline {

// A decoded (or, for the null device, measured) sound.
class AudioClip {
 public:
  virtual ~AudioClip() = default;
  std::string path;  // resource path it was loaded from
  float length = 0;  // seconds
};

// One voice of the device: one clip at a time, played once or looped.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
  virtual const std::shared_ptr<const AudioClip>& clip() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual bool loop() const = 0;
  // 0..1; applied at once to a playing sound.
  virtual void SetVolume(float volume) = 0;
  virtual float volume() const = 0;
  // Starts the clip from its beginning, or resumes it after Pause. A source
  // without a clip plays silence and reports that it is not playing.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  // True from Play until Stop, Pause or (without loop) the clip's end.
  virtual bool isPlaying() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // The device the game plays through; a null device until a host installs another.
  static AudioDevice& Current();
  static void SetCurrent(std::unique_ptr<AudioDevice> device);

  virtual const char* name() const = 0;
  // Null when the file is missing or cannot be read.
  virtual std::shared_ptr<const AudioClip> LoadClip(const std::string& contentRoot, const std::string& path) = 0;
  virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};

// Plays nothing. Time comes from `clock` (seconds); the default is the current
// engine's unscaled time, so a clip "ends" after its length of frame-loop time.
class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(std::function<double()> clock = {});
  const char* name() const override { return "null"; }
  std::shared_ptr<const AudioClip> LoadClip(const std::string& contentRoot, const std::string& path) override;
  std::unique_ptr<AudioSource> CreateSource() override;

  // A clip that exists without a file (tests): LoadClip of `path` yields it.
  void RegisterClip(const std::string& path, float lengthSeconds);
  double Now() const;
  int loadCount() const { return loads_; }
  // The path of every clip a source of this device started, in order.
  const std::vector<std::string>& startedClips() const { return started_; }
  void RecordStart(const std::string& path) { started_.push_back(path); }

 private:
  std::function<double()> clock_;
  std::vector<std::shared_ptr<AudioClip>> registered_;
  int loads_ = 0;
  std::vector<std::string> started_;
};

// The SDL2_mixer device; null (with `error`) when no audio output can be opened.
std::unique_ptr<AudioDevice> CreateMixerAudioDevice(std::string* error = nullptr);

// Length in seconds of a WAV or Ogg Vorbis file from its headers; negative when
// the file is missing or not one of those.
float ReadClipLength(const std::string& file);

}  // namespace hemline
