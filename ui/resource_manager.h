#pragma once
// ResourceManager: every picture, clip, sound and template of the package is
// loaded through its cache, and all sound plays through its three channels.
// AudioScript: one player of one channel (a child object of the manager, so
// players survive screen changes).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/sequence.h"
#include "platform/core/singleton.h"

namespace hemline {

class AudioClip;
class AudioSource;
struct AnimationClip;
struct Sprite;

enum class TYPE_AUDIO : int32_t { BGM = 0, FX = 1, VOICE = 2 };

class AudioScript : public Component {
 public:
  TYPE_AUDIO type = TYPE_AUDIO::FX;
  std::unique_ptr<AudioSource> audioSource;
  float vol = 1;  // the channel volume it last took over

  void Init(TYPE_AUDIO _type, std::shared_ptr<const AudioClip> clip);
  void VolumeUpdate();
  void ChageClip(std::shared_ptr<const AudioClip> clip);
  void Play(std::shared_ptr<const AudioClip> clip = nullptr);
  // Plays once and removes the player after the clip's length and 0.1 s.
  void PlayOverlap(std::shared_ptr<const AudioClip> clip = nullptr);
  void FadeIn(std::shared_ptr<const AudioClip> clip, std::function<void()> _fun);
  void FadeOut();
  void PlayFadeInOut(bool _in, float _duration, std::function<void()> _fun);
  bool isPlay() const;
  void Stop();
  void Pause();
  void Inactive();
  void Destroy();
  TYPE_AUDIO GetAudioType() const { return type; }
  bool isFadingOut() const { return fadingOut_; }
  // Fades back up to the channel volume from where a fade-out left it, without a restart.
  void ResumeFadeIn();

  void OnDisable() override;
  void OnDestroy() override;

  Sequence IEFadeInOut(float _cur, float _goal, float _duration, std::function<void()> _rFun);

 private:
  Sequence IEPlayOverlap();
  SequenceHandle fade_;  // one fade at a time: a new one replaces a running one
  bool fadingOut_ = false;
  bool resumeFade_ = false;
};

class ResourceManager : public MonoSingleton<ResourceManager> {
 public:
  float bgmVol = 1;
  float bgmFx = 1;
  float bgmVoice = 1;
  float fadeDuration = 1;
  std::map<TYPE_AUDIO, std::map<std::string, AudioScript*>> dicAudio;
  int maxSoundCount = 5;

  float BGMVolume() const { return bgmVol; }
  void SetBGMVolume(float v);
  float FXVolume() const { return bgmFx; }
  void SetFXVolume(float v);
  float VoiceVolume() const { return bgmVoice; }
  void SetVoiceVolume(float v);
  float ChannelVolume(TYPE_AUDIO type) const;

  // --- loading (paths without extension, inside the content folder)
  // T is Sprite, AnimationClip or AudioClip. Null when missing; a miss is not
  // cached as found, so a later request looks again.
  template <class T>
  std::shared_ptr<const T> LoadObject(const std::string& _name);
  // A template (layout) to copy with GameObject::Instantiate; null when missing.
  GameObject* LoadObject(const std::string& _name);
  void UnloadResource();
  // How many times the package was read (cache misses), for tests and the gallery index.
  int packageLoadCount() const { return packageLoads_; }

  // --- picture paths
  std::shared_ptr<const Sprite> GetRewardImage(int _rewardTypeId, int _rewardId);
  std::shared_ptr<const Sprite> GetWearThumbnail(int _wearId);
  std::shared_ptr<const Sprite> GetWearThumbnail(const std::string& _fileName);
  std::shared_ptr<const Sprite> GetCharacterSelectImage(int _charId);
  std::shared_ptr<const Sprite> GetCharacterFactorImage(int _charId);
  std::shared_ptr<const Sprite> GetCharacterSNSImage(int _charId);
  std::shared_ptr<const Sprite> GetPublicUISprite(const std::string& _fileName);
  std::shared_ptr<const Sprite> GetSpriteNameTag(const std::string& _name);
  // The same paths as text, for layouts and images that load by path.
  static std::string RewardImagePath(int _rewardTypeId, int _rewardId);
  static std::string PublicUIPath(const std::string& _fileName) { return "Images/UI/1_Main/1_Public/" + _fileName; }
  static std::string SoundPath(TYPE_AUDIO _type, const std::string& _name);

  // --- audio
  void PlayAudio(TYPE_AUDIO _type, const std::string& _name, bool _isOverlap = false, float _timer = 0);
  bool IsPlaying(TYPE_AUDIO _type, const std::string& _name);
  AudioScript* FindPlaying(TYPE_AUDIO _type, const std::string& _name);
  std::vector<AudioScript*> FindPlayingAudios(TYPE_AUDIO _type);
  void StopAudio(TYPE_AUDIO _type);
  void StopAudio(TYPE_AUDIO _type, const std::vector<std::string>& _name);
  void StopAudio(const std::string& _name);
  void AllStopAudio();
  void DeleteAudio(TYPE_AUDIO _type);
  void AllClearAudio();
  void AnotherStopAudio(TYPE_AUDIO _type, AudioScript* _script);
  void UpdateAudioVolume(TYPE_AUDIO _type);
  float AudioTotalTime(TYPE_AUDIO _type, const std::string& _fileName);
  // The registered player of a sound, or null.
  AudioScript* FindAudio(TYPE_AUDIO _type, const std::string& _name) const;
  AudioScript* CreateAudio(TYPE_AUDIO _type, const std::string& _name);

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class AudioScript;
  struct CacheEntry {
    std::type_index type = typeid(void);
    std::shared_ptr<const void> object;
    GameObject* templateObj = nullptr;
  };
  const std::string& ContentRoot() const;
  std::shared_ptr<const void> LoadFromPackage(std::type_index type, const std::string& path);
  Sequence IEPlayAudio(TYPE_AUDIO _type, std::string _name, float _timer);
  void Forget(AudioScript* script);

  std::map<std::string, CacheEntry> dicLoadResources;
  GameObject* templateHolder_ = nullptr;  // inactive parent of loaded templates
  int packageLoads_ = 0;
  bool spriteHook_ = false;
};

}  // namespace hemline
