/*
 * Turns JSON layout files into trees of game objects. LayoutLibrary loads and caches the parsed
 * files; BuildRoots takes one, has BuildNode create each root recursively, and runs BindTree once
 * the roots exist. A node that includes another layout goes through BuildNested, which calls back
 * into BuildNode with a context of its own. The first error stops the build, and no roots are
 * kept. BuildScene, BuildLayout and LintLayout share this path and differ in where the roots end
 * up: in a new scene, attached to live objects, or discarded.
 */
#include "platform/core/layout.h"
#include "platform/core/content_path.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/binding.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layout_builder.h"
#include "platform/core/text_files.h"

namespace hemline {

using json = nlohmann::json;

// Keyed by layout path without the content root. It sits behind a shared_ptr, so copies of a
// LayoutLibrary use the same cache.
struct LayoutLibrary::Cache {
  std::map<std::string, std::shared_ptr<const json>> files;
};

LayoutLibrary::LayoutLibrary(std::string contentRoot)
    : root_(std::move(contentRoot)), cache_(std::make_shared<Cache>()) {}

void LayoutLibrary::SetContentRoot(std::string root) {
  root_ = std::move(root);
  // The keys don't contain the root, so old entries would answer for files under the new one.
  // Files already handed out live on through their shared_ptr.
  cache_->files.clear();
}

std::string LayoutLibrary::FileOf(const std::string& path) const { return root_ + "/layouts/" + path + ".json"; }

std::shared_ptr<const json> LayoutLibrary::Load(const std::string& path, std::string& error) {
  // Only successful parses are stored, so a path that failed is tried again on the next call.
  auto it = cache_->files.find(path);
  if (it != cache_->files.end()) return it->second;
  if (!IsContentPath(path)) {
    error = "layouts/" + path + ".json: not a layout path";
    return nullptr;
  }
  std::string text;
  if (!ReadFile(FileOf(path), text)) {
    error = "layouts/" + path + ".json: no such layout";
    return nullptr;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    error = "layouts/" + path + ".json: not valid JSON";
    return nullptr;
  }
  auto shared = std::make_shared<const json>(std::move(parsed));
  cache_->files[path] = shared;
  return shared;
}

namespace {

struct BuildContext {
  Engine& engine;
  std::string file;  // "layouts/Scene_Main.json", for messages
  std::string error;
  // Number of includes entered on the current branch; it is carried into the context of each
  // nested file.
  int depth = 0;
};

// An absent key is fine and leaves `out` as it was, which lets an including node override single
// rect values. A key that is present must hold exactly two numbers, or the build fails.
bool ReadVec(const json& rect, const char* key, Vec2& out, BuildContext& ctx, const std::string& path) {
  auto it = rect.find(key);
  if (it == rect.end()) return true;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    ctx.error = ctx.file + ": " + path + ": rect \"" + key + "\" must be [x, y]";
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

bool ReadRect(const json& node, RectTransform& rt, BuildContext& ctx, const std::string& path) {
  auto it = node.find("rect");
  if (it == node.end()) return true;
  const json& r = *it;
  if (!r.is_object()) {
    ctx.error = ctx.file + ": " + path + ": \"rect\" must be an object";
    return false;
  }
  // Applied before the explicit keys, so anchors or sizes given in the same rect win over it.
  if (r.value("stretch", false)) rt.SetStretch();
  if (!ReadVec(r, "anchorMin", rt.anchorMin, ctx, path) || !ReadVec(r, "anchorMax", rt.anchorMax, ctx, path) ||
      !ReadVec(r, "pivot", rt.pivot, ctx, path) || !ReadVec(r, "pos", rt.anchoredPosition, ctx, path) ||
      !ReadVec(r, "size", rt.sizeDelta, ctx, path) || !ReadVec(r, "scale", rt.localScale, ctx, path))
    return false;
  if (auto rot = r.find("rotation"); rot != r.end() && rot->is_number()) rt.localRotation = rot->get<float>();
  return true;
}

// Declared ahead because BuildNode and BuildNested call each other.
std::unique_ptr<GameObject> BuildNode(const std::shared_ptr<const json>& file, const json& node, BuildContext& ctx,
                                      const std::string& parentPath);

// Builds a fresh copy of another layout's root for the including node. The depth limit ends
// include cycles: a layout that includes itself gets through depths 1 to 16 and fails when the
// counter reaches 17.
std::unique_ptr<GameObject> BuildNested(const std::string& layoutPath, BuildContext& ctx, const std::string& path) {
  if (++ctx.depth > 16) {
    ctx.error = ctx.file + ": " + path + ": layouts nest too deeply (a layout includes itself?)";
    return nullptr;
  }
  std::string err;
  auto nested = ctx.engine.layouts().Load(layoutPath, err);
  if (!nested) {
    ctx.error = ctx.file + ": " + path + ": " + err;
    return nullptr;
  }
  const json* root = nested.get();
  // Both file shapes are accepted, but an "objects" list needs exactly one entry because the
  // caller expects a single object.
  if (root->is_object() && root->contains("objects")) {
    const json& objects = (*root)["objects"];
    if (!objects.is_array() || objects.size() != 1) {
      ctx.error = ctx.file + ": " + path + ": layouts/" + layoutPath + ".json must have one root to be included";
      return nullptr;
    }
    root = &objects[0];
  }
  // The new context makes errors name the included file, with object paths starting at its root,
  // while the depth continues from the outer one.
  BuildContext inner{ctx.engine, "layouts/" + layoutPath + ".json", "", ctx.depth};
  auto o = BuildNode(nested, *root, inner, "");
  // Undone after each include so that siblings don't add up: twenty includes side by side under
  // one node all run at the same depth.
  --ctx.depth;
  if (!o) ctx.error = inner.error;
  return o;
}

std::unique_ptr<GameObject> BuildNode(const std::shared_ptr<const json>& file, const json& node, BuildContext& ctx,
                                      const std::string& parentPath) {
  if (!node.is_object()) {
    ctx.error =
        ctx.file + ": " + (parentPath.empty() ? "(root)" : parentPath) + ": an object node must be a JSON object";
    return nullptr;
  }
  const std::string name = node.value("name", std::string());
  // Used for messages: "Button" under "Canvas" becomes "Canvas/Button".
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  std::unique_ptr<GameObject> o;
  if (auto inc = node.find("layout"); inc != node.end()) {
    if (!inc->is_string()) {
      ctx.error = ctx.file + ": " + path + ": \"layout\" must be a layout path";
      return nullptr;
    }
    o = BuildNested(inc->get<std::string>(), ctx, path);
    if (!o) return nullptr;
    // The name is optional on an include; without one the copy keeps its own. Everything below is
    // then applied on top of the copy, so the node's components and children come after those the
    // included root already has.
    if (!name.empty()) o->SetName(name);
  } else {
    if (name.empty()) {
      ctx.error = ctx.file + ": " + (parentPath.empty() ? "(root)" : parentPath + "/?") + ": object without a name";
      return nullptr;
    }
    o = LayoutBuilder::NewObject(ctx.engine, name);
  }
  if (auto a = node.find("active"); a != node.end())
    LayoutBuilder::SetActiveFlag(*o, a->is_boolean() && a->get<bool>());
  if (auto so = node.find("sortOrder"); so != node.end() && so->is_number_integer()) o->SetSortOrder(so->get<int>());
  if (!ReadRect(node, o->rectTransform(), ctx, path)) return nullptr;

  if (auto comps = node.find("components"); comps != node.end()) {
    if (!comps->is_array()) {
      ctx.error = ctx.file + ": " + path + ": \"components\" must be a list";
      return nullptr;
    }
    for (const json& cnode : *comps) {
      const std::string type = cnode.is_object() ? cnode.value("type", std::string()) : std::string();
      auto c = ComponentRegistry::Get().Create(type);
      if (!c) {
        ctx.error = ctx.file + ": " + path + ": unknown component type \"" + type + "\"";
        return nullptr;
      }
      // "type" and "enabled" belong to the builder; the component reads the rest.
      json own = cnode;
      own.erase("type");
      own.erase("enabled");
      // The reader works on the same object that AddLoaded stores with the component, so PropsOf
      // later returns exactly the properties that were read.
      auto props = std::make_shared<const json>(std::move(own));
      PropertyReader reader(*props);
      c->ReadProperties(reader);
      if (!reader.errors().empty()) {
        ctx.error = ctx.file + ": " + path + ": " + type + ": " + reader.errors().front();
        return nullptr;
      }
      if (auto en = cnode.find("enabled"); en != cnode.end() && en->is_boolean())
        LayoutBuilder::SetEnabledFlag(*c, en->get<bool>());
      LayoutBuilder::AddLoaded(*o, std::move(c), std::move(props), type);
    }
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      ctx.error = ctx.file + ": " + path + ": \"children\" must be a list";
      return nullptr;
    }
    for (const json& ch : *children) {
      auto child = BuildNode(file, ch, ctx, path);
      if (!child) return nullptr;
      LayoutBuilder::AddChild(*o, std::move(child));
    }
  }
  return o;
}

// Binds an object's own components before those of its children and stops at the first failure.
bool BindTree(GameObject& o, const std::string& file, std::string& error) {
  for (auto& c : o.components()) {
    const std::string e = ApplyBindings(*c);
    if (!e.empty()) {
      error = file + ": " + e;
      return false;
    }
  }
  for (int i = 0; i < o.childCount(); ++i)
    if (!BindTree(*o.child(i), file, error)) return false;
  return true;
}

// Builds every root of a layout file, detached; binds when all exist.
bool BuildRoots(Engine& engine, const std::string& layoutPath, std::vector<std::unique_ptr<GameObject>>& roots,
                LayoutScene* scene, std::string& error) {
  auto file = engine.layouts().Load(layoutPath, error);
  if (!file) return false;
  BuildContext ctx{engine, "layouts/" + layoutPath + ".json"};
  // These point into the parsed JSON, which `file` keeps alive until the function returns.
  std::vector<const json*> nodes;
  if (file->is_object() && file->contains("objects")) {
    const json& objects = (*file)["objects"];
    if (!objects.is_array()) {
      error = ctx.file + ": \"objects\" must be a list";
      return false;
    }
    for (const json& n : objects) nodes.push_back(&n);
  } else {
    nodes.push_back(file.get());
  }
  for (const json* n : nodes) {
    auto o = BuildNode(file, *n, ctx, "");
    if (!o) {
      error = ctx.error;
      roots.clear();
      return false;
    }
    // BuildLayout and LintLayout pass no scene; a root that BuildLayout adds without a parent gets
    // its scene in Attach.
    if (scene) LayoutBuilder::SetScene(*o, scene);
    roots.push_back(std::move(o));
  }
  // A failed binding in one root discards them all, including those already bound.
  for (auto& r : roots)
    if (!BindTree(*r, ctx.file, error)) {
      roots.clear();
      return false;
    }
  return true;
}

}  // namespace

std::unique_ptr<LayoutScene> Engine::BuildScene(const std::string& name, std::string& error) {
  auto scene = std::make_unique<LayoutScene>();
  scene->name_ = name;
  // The roots go straight into the scene's own list, so on failure they are gone together with the
  // scene. On success loaded_ is still false.
  if (!BuildRoots(*this, name, scene->roots_, scene.get(), error)) return nullptr;
  return scene;
}

std::string LintLayout(Engine& engine, const std::string& layoutPath) {
  std::vector<std::unique_ptr<GameObject>> roots;  // never activated: freed without hooks
  std::string error;
  BuildRoots(engine, layoutPath, roots, nullptr, error);
  return error;
}

std::vector<GameObject*> BuildLayout(Engine& engine, const std::string& layoutPath, GameObject* parent,
                                     std::string& error) {
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<GameObject*> out;
  if (!BuildRoots(engine, layoutPath, roots, nullptr, error)) return out;
  for (auto& r : roots) {
    // The pointer is taken before the move gives ownership away, so the returned list doesn't own
    // its objects. By now every root is built and bound, so attaching one can't be followed by a
    // build error in the next.
    out.push_back(r.get());
    LayoutBuilder::Attach(parent, std::move(r), engine);
  }
  return out;
}

}  // namespace hemline
