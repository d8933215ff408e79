/*
 * Loads sprites, sounds, animation clips and layout templates through one cache keyed by path, and
 * plays sound on three volume channels. A request looks in dicLoadResources first and goes to
 * LoadFromPackage or BuildLayout on a miss. PlayAudio registers a player in dicAudio by channel
 * and name, then a sequence waits out the delay and starts, stops or cross-fades players. An
 * AudioScript owns its audio source and runs its own fades, with its volume taken from the
 * manager. dicAudio holds plain pointers, so a destroyed player has to take itself out of it.
 */
#include "ui/resource_manager.h"
#include "platform/core/content_path.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/data_manager.h"
#include "data/user.h"
#include "platform/audio/audio_device.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/text_files.h"
#include "platform/ui/animation.h"
#include "platform/core/sprite.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(ResourceManager);
HEMLINE_REGISTER_COMPONENT(AudioScript);

namespace {

// The loader installed in Awake is a lambda without captures and reaches its manager through this
// pointer. OnDestroy clears it together with the hook.
ResourceManager* g_spriteOwner = nullptr;

ResourceManager* Manager() { return ResourceManager::Instance(); }

}  // namespace

// ---------------------------------------------------------------- AudioScript

void AudioScript::Init(TYPE_AUDIO _type, std::shared_ptr<const AudioClip> clip) {
  type = _type;
  if (!audioSource) audioSource = AudioDevice::Current().CreateSource();
  audioSource->SetClip(std::move(clip));
  audioSource->SetLoop(type == TYPE_AUDIO::BGM);
  VolumeUpdate();
}

// Copies the channel volume into vol, which later fade-ins take as their goal. Without a manager
// the last value stays in force.
void AudioScript::VolumeUpdate() {
  if (auto* rm = Manager()) vol = rm->ChannelVolume(type);
  if (audioSource) audioSource->SetVolume(vol);
}

void AudioScript::ChageClip(std::shared_ptr<const AudioClip> clip) {
  if (audioSource) audioSource->SetClip(std::move(clip));
}

// A null clip means the one already set, as in PlayOverlap and FadeIn. The object is activated
// first because a finished fade-out leaves it inactive, and isPlay() is false for an inactive
// player.
void AudioScript::Play(std::shared_ptr<const AudioClip> clip) {
  gameObject()->SetActive(true);
  if (!audioSource) return;
  if (clip) audioSource->SetClip(std::move(clip));
  audioSource->Play();
}

void AudioScript::PlayOverlap(std::shared_ptr<const AudioClip> clip) {
  gameObject()->SetActive(true);
  if (clip && audioSource) audioSource->SetClip(std::move(clip));
  engine().StartSequence(gameObject(), IEPlayOverlap());
}

Sequence AudioScript::IEPlayOverlap() {
  if (audioSource) audioSource->Play();
  // Without a clip the length counts as 0 and the player goes after 0.1 seconds; a 2.5 second clip
  // gives 2.6.
  const float length = audioSource && audioSource->clip() ? audioSource->clip()->length : 0.f;
  co_await WaitForSecondsRealtime(length + 0.1);
  Destroy();
}

void AudioScript::FadeIn(std::shared_ptr<const AudioClip> clip, std::function<void()> _fun) {
  gameObject()->SetActive(true);
  if (clip && audioSource) audioSource->SetClip(std::move(clip));
  auto* rm = Manager();
  PlayFadeInOut(true, rm ? rm->fadeDuration : 1.f, std::move(_fun));
}

void AudioScript::FadeOut() {
  auto* rm = Manager();
  PlayFadeInOut(false, rm ? rm->fadeDuration : 1.f, {});
}

void AudioScript::PlayFadeInOut(bool _in, float _duration, std::function<void()> _fun) {
  // A fade replaces the one running: an old fade-out must not silence music
  // that was asked for again, nor an old fade-in's callback stop the new one.
  if (fade_) engine().StopSequence(fade_);
  fadingOut_ = !_in;
  if (!audioSource) return;
  if (_in) {
    if (!audioSource->isPlaying()) audioSource->Play();
    // A normal fade-in starts from silence. After ResumeFadeIn it starts from the present volume,
    // so a track that had sunk to 0.3 climbs from 0.3 to vol instead of dropping to 0 first.
    fade_ = engine().StartSequence(
        gameObject(), IEFadeInOut(_in && !resumeFade_ ? 0.f : audioSource->volume(), vol, _duration, std::move(_fun)));
  } else {
    fade_ = engine().StartSequence(gameObject(),
                                   IEFadeInOut(audioSource->volume(), 0.f, _duration, [this] { Inactive(); }));
  }
  resumeFade_ = false;
}

void AudioScript::ResumeFadeIn() {
  resumeFade_ = true;
  auto* rm = Manager();
  PlayFadeInOut(true, rm ? rm->fadeDuration : 1.f, {});
}

Sequence AudioScript::IEFadeInOut(float _cur, float _goal, float _duration, std::function<void()> _rFun) {
  for (float t = 0;;) {
    if (t >= _duration) {
      // End on the goal itself: the steps stop short of it by up to a frame.
      if (audioSource) audioSource->SetVolume(_goal);
      // The handle is cleared before the callback runs, so a callback that starts another fade
      // does not try to stop the sequence it is running in.
      fade_ = {};
      fadingOut_ = false;
      if (_rFun) _rFun();
      co_return;
    }
    if (audioSource) audioSource->SetVolume(_cur + (_goal - _cur) * t / _duration);
    t += engine().unscaledDeltaTime();
    co_await NextFrame();
  }
}

bool AudioScript::isPlay() const {
  return gameObject()->activeInHierarchy() && audioSource && audioSource->isPlaying();
}

void AudioScript::Stop() {
  if (audioSource) audioSource->Stop();
}

void AudioScript::Pause() {
  if (audioSource) audioSource->Pause();
}

void AudioScript::Inactive() {
  Stop();
  gameObject()->SetActive(false);
}

void AudioScript::Destroy() {
  Stop();
  GameObject::Destroy(gameObject());
}

void AudioScript::OnDisable() {
  // Hiding a player stops its fades with it; a later fade starts clean.
  fade_ = {};
  fadingOut_ = false;
}

void AudioScript::OnDestroy() {
  Stop();
  // Removes the map's pointer to this player however it came to be destroyed. A one-shot was not
  // registered, so for it Forget finds nothing.
  if (ResourceManager::HasInstance()) ResourceManager::Instance()->Forget(this);
}

// ---------------------------------------------------------------- ResourceManager: loading

void ResourceManager::Awake() {
  MonoSingleton<ResourceManager>::Awake();
  // A manager that is not the instance leaves here with spriteHook_ still false, so its OnDestroy
  // does not remove the loader that the instance installed.
  if (Instance() != this) return;
  // Every picture the toolkit asks for goes through this cache.
  g_spriteOwner = this;
  SetSpriteLoader([](const std::string& path) -> std::shared_ptr<const Sprite> {
    return g_spriteOwner ? g_spriteOwner->LoadObject<Sprite>(path) : LoadSpriteFromContent(path);
  });
  spriteHook_ = true;
}

void ResourceManager::OnDestroy() {
  if (spriteHook_) {
    SetSpriteLoader({});
    g_spriteOwner = nullptr;
    spriteHook_ = false;
  }
  for (auto& [type, players] : dicAudio)
    for (auto& [name, script] : players) script->Stop();
  dicAudio.clear();
  MonoSingleton<ResourceManager>::OnDestroy();
}

const std::string& ResourceManager::ContentRoot() const { return engine().layouts().contentRoot(); }

// Serves the cache misses of the typed LoadObject and counts each attempt, refused paths included.
// A new asset type needs a branch here and an explicit instantiation of LoadObject below; without
// the branch the result is null.
std::shared_ptr<const void> ResourceManager::LoadFromPackage(std::type_index type, const std::string& path) {
  ++packageLoads_;
  // Names from downloaded scripts reach here: one check for every kind, before any file is opened.
  if (!IsContentPath(path)) {
    if (!path.empty())
      std::fprintf(stderr, "hemline: resource refused (outside the content folder): %s\n", path.c_str());
    return nullptr;
  }
  if (type == typeid(Sprite)) return LoadSpriteFromContent(path);
  if (type == typeid(AudioClip)) return AudioDevice::Current().LoadClip(ContentRoot(), path);
  if (type == typeid(AnimationClip)) {
    // Clips live with the layouts; an author's broken clip is reported, a missing one is not.
    const std::string file = ContentRoot() + "/layouts/" + path + ".json";
    std::string text;
    if (!ReadFile(file, text)) return LoadAnimationClip(path);
    std::string error;
    auto clip = ParseAnimationClip(text, error);
    if (!clip) {
      std::fprintf(stderr, "hemline: layouts/%s.json: %s\n", path.c_str(), error.c_str());
      return nullptr;
    }
    // The copy is made so that the name can be set to the last part of the path:
    // "Animation/Toast/NormalToastOn" gives "NormalToastOn". Without a slash, rfind returns npos
    // and npos + 1 wraps to 0, which keeps the whole path.
    auto named = std::make_shared<AnimationClip>(*clip);
    named->name = path.substr(path.rfind('/') + 1);
    return named;
  }
  return nullptr;
}

template <class T>
std::shared_ptr<const T> ResourceManager::LoadObject(const std::string& _name) {
  // A hit needs the same type as well as the same path, because the object is stored as void and
  // the cast is valid only for the type it was loaded as. An entry holding null counts as a miss.
  auto it = dicLoadResources.find(_name);
  if (it != dicLoadResources.end() && it->second.type == typeid(T) && it->second.object)
    return std::static_pointer_cast<const T>(it->second.object);
  std::shared_ptr<const void> loaded = LoadFromPackage(typeid(T), _name);
  CacheEntry& entry = dicLoadResources[_name];
  // A path has one entry, so loading it as another type replaces the old content. A template is
  // held by plain pointer and must be destroyed explicitly.
  if (entry.templateObj) GameObject::Destroy(entry.templateObj);
  entry = {typeid(T), loaded, nullptr};
  return std::static_pointer_cast<const T>(loaded);
}

template std::shared_ptr<const Sprite> ResourceManager::LoadObject<Sprite>(const std::string&);
template std::shared_ptr<const AnimationClip> ResourceManager::LoadObject<AnimationClip>(const std::string&);
template std::shared_ptr<const AudioClip> ResourceManager::LoadObject<AudioClip>(const std::string&);

// Builds a layout on first request and then hands out the same object until it is destroyed or
// unloaded. An empty name or missing layout file gives null without a message; a layout that
// yields no roots prints its error. Of several roots, the first is returned.
GameObject* ResourceManager::LoadObject(const std::string& _name) {
  auto it = dicLoadResources.find(_name);
  if (it != dicLoadResources.end() && it->second.type == typeid(GameObject) && it->second.templateObj &&
      !it->second.templateObj->isDestroyed())
    return it->second.templateObj;
  ++packageLoads_;
  GameObject* made = nullptr;
  if (!_name.empty() && std::filesystem::exists(engine().layouts().FileOf(_name))) {
    if (!templateHolder_ || templateHolder_->isDestroyed()) {
      templateHolder_ = GameObject::Create("Templates", gameObject());
      templateHolder_->SetActive(false);  // templates never run: only their copies do
    }
    std::string error;
    std::vector<GameObject*> roots = BuildLayout(engine(), _name, templateHolder_, error);
    if (roots.empty()) std::fprintf(stderr, "hemline: %s\n", error.c_str());
    else made = roots.front();
  }
  CacheEntry& entry = dicLoadResources[_name];
  if (entry.templateObj && entry.templateObj != made) GameObject::Destroy(entry.templateObj);
  entry = {typeid(GameObject), nullptr, made};
  return made;
}

// Sprites and clips that callers still hold live on through their shared_ptr, but template
// pointers handed out earlier must not be used after this.
void ResourceManager::UnloadResource() {
  for (auto& [path, entry] : dicLoadResources)
    if (entry.templateObj) GameObject::Destroy(entry.templateObj);
  dicLoadResources.clear();
  ClearSpriteCache();
}

// ---------------------------------------------------------------- picture paths

std::string ResourceManager::RewardImagePath(int _rewardTypeId, int _rewardId) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return "";
  // Only this reward type looks at _rewardId. An id without a row, or no DataManager, gives an
  // empty path, which GetRewardImage turns into null without a load.
  if (_rewardTypeId == static_cast<int>(Common::Enum::RewardType::Resource)) {
    const auto* row = dm->table.GetData<tables::resourceList>(_rewardId);
    return row ? "Images/UI/3_item/" + row->iconFileName : "";
  }
  // Every other kind shows the icon of its reward type, whatever the item.
  const auto* row = dm->table.GetData<tables::rewardTypeList>(_rewardTypeId);
  return row ? "Images/UI/3_item/" + row->iconFileName : "";
}

std::shared_ptr<const Sprite> ResourceManager::GetRewardImage(int _rewardTypeId, int _rewardId) {
  const std::string path = RewardImagePath(_rewardTypeId, _rewardId);
  return path.empty() ? nullptr : LoadObject<Sprite>(path);
}

std::shared_ptr<const Sprite> ResourceManager::GetWearThumbnail(int _wearId) {
  // Through WearData, which knows both the single items and the sets.
  const tables::wear* row = WearData(_wearId).GetWearData();
  return row ? GetWearThumbnail(row->thumbnailFileName) : nullptr;
}

std::shared_ptr<const Sprite> ResourceManager::GetWearThumbnail(const std::string& _fileName) {
  return LoadObject<Sprite>("Images/UI/4_Thumbnail/Fitting_room/" + _fileName);
}

std::shared_ptr<const Sprite> ResourceManager::GetCharacterSelectImage(int _charId) {
  return LoadObject<Sprite>("Images/UI/1_Main/1_Public/Public_pop_item_select_c" + std::to_string(_charId));
}

std::shared_ptr<const Sprite> ResourceManager::GetCharacterFactorImage(int _charId) {
  return LoadObject<Sprite>("Images/UI/1_Main/10_Fitting_room/Fitting_factor_c" + std::to_string(_charId));
}

std::shared_ptr<const Sprite> ResourceManager::GetCharacterSNSImage(int _charId) {
  const DataManager* dm = DataManager::Instance();
  const auto* row = dm ? dm->table.GetData<tables::characterList>(_charId) : nullptr;
  return row ? GetPublicUISprite(row->snsPortraitFileName) : nullptr;
}

std::shared_ptr<const Sprite> ResourceManager::GetPublicUISprite(const std::string& _fileName) {
  return LoadObject<Sprite>(PublicUIPath(_fileName));
}

std::shared_ptr<const Sprite> ResourceManager::GetSpriteNameTag(const std::string& _name) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return nullptr;
  return LoadObject<Sprite>("Images/UI/2_Story/1_Story/Story_tag_name_" + std::to_string(dm->GetIdFromName(_name)));
}

// ---------------------------------------------------------------- audio

std::string ResourceManager::SoundPath(TYPE_AUDIO _type, const std::string& _name) {
  switch (_type) {
    case TYPE_AUDIO::BGM: return "Sounds/BGM/" + _name;
    case TYPE_AUDIO::FX: return "Sounds/Fx/" + _name;
    case TYPE_AUDIO::VOICE: return "Sounds/Voice/" + _name;
  }
  return "Sounds/" + _name;
}

float ResourceManager::ChannelVolume(TYPE_AUDIO type) const {
  switch (type) {
    case TYPE_AUDIO::BGM: return bgmVol;
    case TYPE_AUDIO::FX: return bgmFx;
    case TYPE_AUDIO::VOICE: return bgmVoice;
  }
  return 1;
}

void ResourceManager::SetBGMVolume(float v) {
  bgmVol = v;
  UpdateAudioVolume(TYPE_AUDIO::BGM);
}
void ResourceManager::SetFXVolume(float v) {
  bgmFx = v;
  UpdateAudioVolume(TYPE_AUDIO::FX);
}
void ResourceManager::SetVoiceVolume(float v) {
  bgmVoice = v;
  UpdateAudioVolume(TYPE_AUDIO::VOICE);
}

AudioScript* ResourceManager::FindAudio(TYPE_AUDIO _type, const std::string& _name) const {
  auto ch = dicAudio.find(_type);
  if (ch == dicAudio.end()) return nullptr;
  auto it = ch->second.find(_name);
  return it == ch->second.end() ? nullptr : it->second;
}

// Makes a player under the manager but does not register it; the callers do that, except for
// one-shots. The object carries the sound's name, and IEPlayAudio relies on this when it turns
// playing BGM players back into map keys. A missing sound still yields a player, one without a
// clip.
AudioScript* ResourceManager::CreateAudio(TYPE_AUDIO _type, const std::string& _name) {
  auto clip = LoadObject<AudioClip>(SoundPath(_type, _name));
  GameObject* o = GameObject::Create(_name, gameObject());
  auto* script = o->AddComponent<AudioScript>();
  script->Init(_type, std::move(clip));
  return script;
}

void ResourceManager::Forget(AudioScript* script) {
  for (auto& [type, players] : dicAudio) std::erase_if(players, [script](const auto& p) { return p.second == script; });
}

void ResourceManager::PlayAudio(TYPE_AUDIO _type, const std::string& _name, bool _isOverlap, float _timer) {
  // The clean-up starts once the channel holds more than maxSoundCount players: with 5, a sixth is
  // added freely and the next request finds 6 and removes those not playing. Playing ones stay, so
  // the count can grow past the limit.
  if (dicAudio[_type].size() > static_cast<size_t>(maxSoundCount)) DeleteAudio(_type);
  // One-shots start at once and stay out of dicAudio, so a sound can overlap itself, but the Stop,
  // Find and volume methods do not reach them.
  if (_isOverlap) {
    // A one-shot nobody owns: it removes itself when its clip has played.
    CreateAudio(_type, _name)->PlayOverlap();
    return;
  }
  if (!FindAudio(_type, _name)) dicAudio[_type][_name] = CreateAudio(_type, _name);
  engine().StartSequence(gameObject(), IEPlayAudio(_type, _name, _timer));
}

// The name is taken by value because the sequence can outlive the caller's string while it waits.
Sequence ResourceManager::IEPlayAudio(TYPE_AUDIO _type, std::string _name, float _timer) {
  if (_timer > 0) co_await WaitForSeconds(_timer);
  // The player is looked up again after every wait: a clean-up may have removed it.
  auto player = [this, _type, &_name]() {
    AudioScript* p = FindAudio(_type, _name);
    if (!p) p = dicAudio[_type][_name] = CreateAudio(_type, _name);
    return p;
  };
  if (_type == TYPE_AUDIO::VOICE) {
    // One voice at a time: the newest wins.
    for (AudioScript* v : FindPlayingAudios(TYPE_AUDIO::VOICE)) v->Stop();
    player()->Play();
    co_return;
  }
  if (_type != TYPE_AUDIO::BGM) {
    player()->Play();
    co_return;
  }
  // Names are collected instead of pointers because the loop below waits a frame after each
  // fade-out, and a player may be destroyed meanwhile. FindAudio then returns null and that name
  // is skipped.
  std::vector<std::string> playing;
  for (AudioScript* s : FindPlayingAudios(TYPE_AUDIO::BGM)) playing.push_back(s->gameObject()->name());
  bool already = false;
  for (const std::string& other : playing) {
    AudioScript* s = FindAudio(TYPE_AUDIO::BGM, other);
    if (!s) continue;
    if (other == _name) {
      already = true;
      continue;
    }
    s->FadeOut();
    co_await NextFrame();
  }
  AudioScript* self = player();
  // isPlay() is asked again because frames may have passed since the list was made: a fade-out may
  // have ended and hidden the player, which then needs the full FadeIn below.
  if (already && self->isPlay()) {
    // Still playing: continue without a restart, and undo a fade-out that a
    // quick change of music started on it.
    if (self->isFadingOut()) self->ResumeFadeIn();
    co_return;
  }
  // This runs when the fade has ended, so it looks the player up by name at that time and then
  // stops other BGM still sounding.
  std::function<void()> done = [this, name = _name] {
    AnotherStopAudio(TYPE_AUDIO::BGM, FindAudio(TYPE_AUDIO::BGM, name));
  };
  self->FadeIn(nullptr, std::move(done));
}

bool ResourceManager::IsPlaying(TYPE_AUDIO _type, const std::string& _name) {
  return FindPlaying(_type, _name) != nullptr;
}

// An empty name matches the first playing sound in name order, so IsPlaying(type, "") asks whether
// the channel has a registered player sounding.
AudioScript* ResourceManager::FindPlaying(TYPE_AUDIO _type, const std::string& _name) {
  auto ch = dicAudio.find(_type);
  if (ch == dicAudio.end()) return nullptr;
  for (auto& [name, s] : ch->second)
    if (s->isPlay() && (_name.empty() || name == _name)) return s;
  return nullptr;
}

std::vector<AudioScript*> ResourceManager::FindPlayingAudios(TYPE_AUDIO _type) {
  std::vector<AudioScript*> out;
  auto ch = dicAudio.find(_type);
  if (ch == dicAudio.end()) return out;
  for (auto& [name, s] : ch->second)
    if (s->isPlay()) out.push_back(s);
  return out;
}

void ResourceManager::StopAudio(TYPE_AUDIO _type) {
  for (AudioScript* s : FindPlayingAudios(_type)) s->Stop();
}

// The list names the sounds to spare: players whose name is not in it are stopped, so an empty
// list stops the whole channel.
void ResourceManager::StopAudio(TYPE_AUDIO _type, const std::vector<std::string>& _name) {
  auto ch = dicAudio.find(_type);
  if (ch == dicAudio.end()) return;
  for (auto& [name, s] : ch->second)
    if (std::find(_name.begin(), _name.end(), name) == _name.end()) s->Stop();
}

void ResourceManager::StopAudio(const std::string& _name) {
  for (auto& [type, players] : dicAudio)
    if (auto it = players.find(_name); it != players.end()) it->second->Stop();
}

void ResourceManager::AllStopAudio() {
  for (auto& [type, players] : dicAudio)
    for (auto& [name, s] : players) s->Stop();
}

// Destroys the players that are not playing. The entry is erased before Destroy, so Forget, called
// from the player's OnDestroy, finds nothing to remove and cannot invalidate the iterator.
void ResourceManager::DeleteAudio(TYPE_AUDIO _type) {
  auto ch = dicAudio.find(_type);
  if (ch == dicAudio.end()) return;
  for (auto it = ch->second.begin(); it != ch->second.end();) {
    if (it->second->isPlay()) {
      ++it;
      continue;
    }
    AudioScript* s = it->second;
    it = ch->second.erase(it);
    s->Destroy();
  }
}

// The map is moved out first because Forget edits dicAudio and would otherwise change the
// containers being walked. The clear() matters since a moved-from map is not guaranteed to be
// empty.
void ResourceManager::AllClearAudio() {
  auto all = std::move(dicAudio);
  dicAudio.clear();
  for (auto& [type, players] : all)
    for (auto& [name, s] : players) s->Destroy();
}

void ResourceManager::AnotherStopAudio(TYPE_AUDIO, AudioScript* _script) {
  for (AudioScript* s : FindPlayingAudios(TYPE_AUDIO::BGM))
    if (s != _script) s->Stop();
}

void ResourceManager::UpdateAudioVolume(TYPE_AUDIO _type) {
  auto ch = dicAudio.find(_type);
  if (ch == dicAudio.end()) return;
  for (auto& [name, s] : ch->second) s->VolumeUpdate();
}

// Loads the clip into the cache to read its length in seconds, so a later PlayAudio finds it
// there. A missing clip gives 0.
float ResourceManager::AudioTotalTime(TYPE_AUDIO _type, const std::string& _fileName) {
  auto clip = LoadObject<AudioClip>(SoundPath(_type, _fileName));
  return clip ? clip->length : 0.f;
}

}  // namespace hemline
