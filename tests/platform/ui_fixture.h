#pragma once
// Shared set-up of the toolkit tests: an engine over a private content folder,
// optionally drawing into a headless software renderer, and helpers to place
// objects by canvas rectangle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/sdl_renderer.h"

namespace hemline::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("hemline_ui_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    engine_.reset();
    renderer_.reset();
    std::filesystem::remove_all(dir_);
  }
  // Creates the engine; with `draw` it renders into a 720 x 1280 headless surface.
  Engine& MakeEngine(bool draw = false) {
    if (draw) renderer_ = CreateHeadlessRenderer(720, 1280);
    EngineOptions options;
    options.contentRoot = dir_.string();
    options.drawEveryFrame = false;
    engine_ = std::make_unique<Engine>(options, renderer_.get());
    return *engine_;
  }
  void WriteFile(const std::string& relative, const std::string& text) {
    auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // An object at canvas rectangle (x, y, w, h) relative to its parent's top-left corner.
  static GameObject* Place(GameObject* o, float x, float y, float w, float h) {
    auto& rt = o->rectTransform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {x, -y};
    rt.sizeDelta = {w, h};
    return o;
  }
  static GameObject* Make(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    return Place(GameObject::Create(name, parent), x, y, w, h);
  }
  void Step(int frames = 1, float dt = 1 / 60.f) {
    for (int i = 0; i < frames; ++i) engine_->Step(dt);
  }
  void Tap(Vec2 p) {
    engine_->QueueInput(InputEvent::Down(p));
    engine_->QueueInput(InputEvent::Up(p));
    Step();
  }
  // A drag from `from` by `delta` over `frames` frames, released at the end.
  void Drag(Vec2 from, Vec2 delta, int frames, bool release = true) {
    engine_->QueueInput(InputEvent::Down(from));
    Step();
    for (int i = 1; i <= frames; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(frames);
      engine_->QueueInput(InputEvent::Move({from.x + delta.x * t, from.y + delta.y * t}));
      Step();
    }
    if (release) {
      engine_->QueueInput(InputEvent::Up({from.x + delta.x, from.y + delta.y}));
      Step();
    }
  }

  std::filesystem::path dir_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace hemline::test
