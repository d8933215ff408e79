#pragma once
// Layout files and loaded scenes.
//
// A layout is a JSON file under <content>/layouts/, addressed by its path
// without extension ("Scene_Main", "Popup/ButtonPopup"):
//   {"objects": [ node, ... ]}            (a scene: several roots)  or a single node
//   node = {"name": "Title", "active": true,
//           "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//                    "pos": [0,0], "size": [0,0], "scale": [1,1], "rotation": 0},
//           "components": [{"type": "Image", "color": "#ffffff"}, ...],
//           "children": [ node, ... ],
//           "layout": "Prefab/Toast/NormalToast"}   (optional: copy that layout's root here)
// Building a layout creates its objects and components (each reads its own
// properties: every key of its node except "type", its registered name, and
// "enabled"), then binds every controller's name table (binding.h). Any
// unknown type, bad property or failed binding is an error that names the file
// and the object path.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hemline {

class Engine;
class GameObject;

enum class SceneLoadMode { Single = 0, Additive = 1 };

// One loaded layout: a named list of root objects.
class LayoutScene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  bool loaded_ = false;
  bool persistent_ = false;  // the objects that survive screen changes
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// An asynchronous scene load or unload. A load reads and builds the layout on
// the frame after the request (progress 0.9, objects held inactive) and, once
// activation is allowed, activates it on the following frame (isDone, then the
// scene-loaded notification). A failed build logs its error and stays at 0.
struct SceneOperation {
  std::string sceneName;
  bool isLoad = true;
  SceneLoadMode mode = SceneLoadMode::Additive;
  bool allowSceneActivation = true;
  float progress = 0;
  bool isDone = false;
  std::string error;
};

// Reads layout files from the content folder and keeps each parsed file.
class LayoutLibrary {
 public:
  explicit LayoutLibrary(std::string contentRoot);
  const std::string& contentRoot() const { return root_; }
  void SetContentRoot(std::string root);
  // File of a layout path: <content>/layouts/<path>.json
  std::string FileOf(const std::string& path) const;
  // The parsed file, or null with `error` set.
  std::shared_ptr<const nlohmann::json> Load(const std::string& path, std::string& error);

 private:
  struct Cache;
  std::string root_;
  std::shared_ptr<Cache> cache_;
};

// Builds the objects of a layout. With `parent` the roots go under it, else
// into `scene` as roots. Returns the created roots; on failure returns nothing,
// destroys what it made and sets `error` ("layouts/Scene_Main.json: Canvas/Button: ...").
std::vector<GameObject*> BuildLayout(Engine& engine, const std::string& layoutPath, GameObject* parent,
                                     std::string& error);

// Builds and binds a layout without activating it, then discards it: the
// check the lint and the tests run over every layout file. "" when it is sound.
std::string LintLayout(Engine& engine, const std::string& layoutPath);

}  // namespace hemline
