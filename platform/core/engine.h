#pragma once
// The frame loop. Engine::Step(dt) runs, in order:
//   1. time      frameCount += 1; time += dt * timeScale; unscaledTime += dt
//   2. input     queued events applied, pointer events dispatched, scene operations advanced
//   3. update    Start (for components not yet started), then Update(dt * timeScale)
//   4. sequences resumed (NextFrame, waits for seconds, predicates, other sequences)
//   5. late update
//   6. draw      (headless: only when a frame is captured or drawEveryFrame is set)
//   7. end of frame sequences resumed
//   8. destruction of the objects and components destroyed during the frame
// One engine exists at a time (Engine::Current()); tests create their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/layout.h"
#include "platform/core/sequence.h"

namespace hemline {

class Renderer;
class SequenceScheduler;

struct EngineOptions {
  std::string contentRoot;     // the built content folder (layouts/, art/, ...)
  bool drawEveryFrame = true;  // false: draw only frames that are captured
  Color clearColor{0, 0, 0, 1};
};

// Insets of the platform's safe area on the reference canvas.
struct SafeAreaInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class Engine {
 public:
  explicit Engine(EngineOptions options, Renderer* renderer = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  void Step(float dt);

  // --- time
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double time() const { return time_; }  // game time, scaled
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return deltaTime_; }  // this frame, scaled
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  uint64_t frameCount() const { return frameCount_; }

  // --- sequences (see sequence.h for when each wait resumes)
  SequenceHandle StartSequence(GameObject* owner, Sequence sequence);
  SequenceHandle StartSequence(Component* owner, Sequence sequence);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences(GameObject* owner);
  bool IsRunning(SequenceHandle handle) const;
  int runningSequenceCount() const;
  // Sequences that threw: each stopped there and was logged with its owner.
  int sequencesStoppedByError() const;
  bool inEndOfFramePhase() const;
  // Calls `action` after `seconds` of game time, unless `owner` goes away first.
  SequenceHandle Invoke(GameObject* owner, double seconds, std::function<void()> action);

  // --- scenes
  LayoutLibrary& layouts() { return *layouts_; }
  // Builds and activates a scene at once (the base scene at start-up).
  LayoutScene* LoadScene(const std::string& name, std::string* error = nullptr);
  std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, SceneLoadMode mode = SceneLoadMode::Additive);
  std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
  LayoutScene* GetSceneByName(const std::string& name) const;
  LayoutScene* activeScene() const { return activeScene_; }
  bool SetActiveScene(LayoutScene* scene);
  std::vector<LayoutScene*> loadedScenes() const;
  // Keeps a root object (and its subtree) when its scene is unloaded: it moves
  // to the scene that survives every screen change.
  void DontDestroyOnLoad(GameObject* object);
  // Run after every scene activation (the base scene included), in subscription order.
  using SceneLoadedHandler = std::function<void(LayoutScene&, SceneLoadMode)>;
  int AddSceneLoadedHandler(SceneLoadedHandler handler);
  void RemoveSceneLoadedHandler(int id);
  // The last layout error (load or binding), for hosts and bots to report.
  const std::string& lastError() const { return lastError_; }

  // --- lookups
  // First active object whose path from its scene root ends with `pathSuffix`
  // ("Button" or "Popup/OK"), searched scene by scene in draw order.
  GameObject* FindActiveObject(const std::string& pathSuffix) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitObjects([&](GameObject& o) {
      if (!found && !o.isDestroyed()) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  GameObject* FindObjectByName(const std::string& name) const;
  // Visits every object depth first; stop by returning false.
  void VisitObjects(const std::function<bool(GameObject&)>& visit) const;

  // --- input
  void QueueInput(const InputEvent& event) { pendingInput_.push_back(event); }
  const Input& input() const { return input_; }
  // The component that receives text input; null for none.
  void SetFocus(Component* component);
  Component* focus() const { return focus_; }
  // Called when focus moves on or off a text field (hosts start or stop IME input).
  std::function<void(bool wantsText)> onTextInputWanted;
  // Top-most object that would take a touch at `p`, or null.
  GameObject* Raycast(Vec2 p) const;

  // --- drawing
  Renderer* renderer() const { return renderer_; }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
  void SetDrawEveryFrame(bool every) { options_.drawEveryFrame = every; }
  // Draws the current frame and writes it as a PNG. Returns false on failure.
  bool CaptureFrame(const std::string& pngPath);
  // Canvas placement inside the renderer's output (letterboxed, aspect kept).
  float canvasScale() const;
  Vec2 canvasOffset() const;
  Vec2 OutputToCanvas(Vec2 outputPixel) const;
  void SetSafeArea(SafeAreaInsets insets) { safeArea_ = insets; }
  SafeAreaInsets safeArea() const { return safeArea_; }
  // The canvas rectangle inside the safe area (y down).
  Rect SafeAreaRect() const;

  // --- application
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class SequenceScheduler;
  friend struct LayoutBuilder;
  struct PointerState;

  void ApplyInput();
  void DispatchPointer(const InputEvent& e);
  void AdvanceSceneOperations();
  // Queues a load or unload; it starts advancing on the next frame.
  std::shared_ptr<SceneOperation> QueueSceneOperation(std::shared_ptr<SceneOperation> op);
  void RunUpdate(bool late, float dt);
  void DrawFrame();
  void DrawObject(GameObject& o, const RectTransform::Frame& parent, DrawContext ctx);
  void FlushDestroyed();
  void DestroyNow(GameObject* o);
  void OnObjectDeactivated(GameObject& o);  // stops the sequences the subtree owns
  void ActivateScene(LayoutScene& scene, SceneLoadMode mode);
  std::unique_ptr<LayoutScene> BuildScene(const std::string& name, std::string& error);
  void UnloadSceneNow(LayoutScene* scene);
  LayoutScene& PersistentScene();
  std::vector<std::unique_ptr<GameObject>>& RootsOf(LayoutScene* scene);
  void SendAwakeAndEnable(GameObject& o);
  void ScheduleStart(Component* c);

  EngineOptions options_;
  Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> nullRenderer_;
  std::unique_ptr<LayoutLibrary> layouts_;
  std::unique_ptr<SequenceScheduler> scheduler_;
  std::vector<std::unique_ptr<LayoutScene>> scenes_;
  LayoutScene* activeScene_ = nullptr;
  std::vector<std::shared_ptr<SceneOperation>> operations_;
  struct PendingLoad;
  std::vector<std::unique_ptr<PendingLoad>> pendingLoads_;
  std::vector<std::pair<int, SceneLoadedHandler>> sceneLoadedHandlers_;
  int nextHandlerId_ = 1;
  std::string lastError_;

  float timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  uint64_t frameCount_ = 0;

  Input input_;
  std::vector<InputEvent> pendingInput_;
  std::unique_ptr<PointerState> pointer_;
  Component* focus_ = nullptr;

  std::vector<Component*> toStart_;
  std::vector<Component*> updateList_;  // reused each phase
  std::vector<GameObject*> toDestroy_;
  std::vector<Component*> componentsToDestroy_;
  SafeAreaInsets safeArea_;
  bool captureRequested_ = false;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
};

}  // namespace hemline
