#pragma once
// The typed set-up calls that screen states make on their screen controllers.
// A controller that takes arguments implements the matching interface next to
// Scene, e.g. `class SceneStore : public Scene, public IStoreScene`.
#include <string>

namespace hemline {

class IStoryBaseScene {
 public:
  virtual ~IStoryBaseScene() = default;
  virtual void Init(const std::string& _storyName) = 0;
};
class IStageMainScene {
 public:
  virtual ~IStageMainScene() = default;
  virtual void Init(int _index) = 0;  // 0-based list index
};
class IStageSubScene {
 public:
  virtual ~IStageSubScene() = default;
  virtual void Init(int _charId) = 0;
};
class IStoreScene {
 public:
  virtual ~IStoreScene() = default;
  virtual void Init(int _tabId, int _shopId) = 0;
};
class ICallScene {
 public:
  virtual ~ICallScene() = default;
  virtual void Init(int _charId) = 0;
};
class ISNSPostScene {
 public:
  virtual ~ISNSPostScene() = default;
  virtual void Init(int _charId, int _moveSNSId) = 0;
};
class ISNSProfileScene {
 public:
  virtual ~ISNSProfileScene() = default;
  virtual void Init(int _charId) = 0;
};
class IGachaScene {
 public:
  virtual ~IGachaScene() = default;
  virtual void Init(int _gachaId) = 0;
};
class IGachaGetScene {
 public:
  virtual ~IGachaGetScene() = default;
  virtual void Init(int _gachaId, bool _isAd) = 0;
};
class IFittingRoomScene {
 public:
  virtual ~IFittingRoomScene() = default;
  virtual void Init(int _charId, int _tabId, int _wearId) = 0;
};

}  // namespace hemline
