// hemline: the game client. A window on the desktop, or --headless on a fixed
// 1/60 s step; --script drives either with a bot script.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game/game_root.h"
#include "data/data_manager.h"
#include "frame/state_manager.h"
#include "platform/core/bot.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/core/sdl_input.h"
#include "platform/core/text_files.h"
#include "platform/render/sdl_renderer.h"
#include "platform/audio/audio_device.h"
#include "ui/ui_gallery.h"
#include "platform/skeleton/skeleton_view.h"
#include "platform/services/analytics.h"
#include "net/net_platform.h"
#include "net/net_settings.h"
#include "common/net_ui.h"
#include "screens/title/login_popups.h"
#include "ui/popup_loader.h"
#include "ui/popups/popup_catalog.h"

#ifndef HEMLINE_DEFAULT_CONTENT_DIR
#define HEMLINE_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

constexpr float kFixedStep = 1.f / 60.f;
volatile std::sig_atomic_t g_stop = 0;

struct Options {
  bool headless = false;
  bool drawEveryFrame = false;
  std::string dataDir;
  std::string contentDir = HEMLINE_DEFAULT_CONTENT_DIR;
  std::string script;
  std::string gallery;  // --gallery: draw the UI gallery into this folder and exit
  bool bindPopup = false;  // --bind-popup: open the account-binding popup once in the game
  int width = 540, height = 960;
};

void Usage(std::FILE* out) {
  std::fputs(
      "usage: hemline [--headless] [--data-dir DIR] [--content DIR] [--script FILE] [--draw-every-frame]\n"
      "               [--window WxH] [--gallery DIR] [--bind-popup]\n"
      "  --headless          run without a window on a fixed 1/60 s step\n"
      "  --data-dir DIR      preferences and caches (default: $XDG_DATA_HOME/hemline or ~/.local/share/hemline)\n"
      "  --content DIR       the built content folder\n"
      "  --script FILE       bot script: wait S, frames N, until PATH [S], tap PATH, back, type TEXT, shot FILE, quit\n"
      "  --draw-every-frame  headless: draw every frame, not only the captured ones\n"
      "  --window WxH        window size in pixels (default 540x960)\n"
      "  --gallery DIR       headless: draw every popup form, top bar, toast and cover to DIR and exit\n"
      "  --bind-popup        open the account-binding login popup once the player is in the game\n",
      out);
  std::fputs(hemline::NetSettings::FlagUsage(), out);
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hemline";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hemline";
  return ".hemline";
}

bool ParseArgs(int argc, char** argv, Options& o) {
  std::string netError;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "hemline: %s needs a value\n", a.c_str());
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--bind-popup") {
      o.bindPopup = true;
    } else if (a == "--draw-every-frame") {
      o.drawEveryFrame = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--content") {
      if (!value(o.contentDir)) return false;
    } else if (a == "--gallery") {
      if (!value(o.gallery)) return false;
      o.headless = true;  // the gallery draws into the headless surface
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--window") {
      std::string size;
      if (!value(size) || std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 ||
          o.height < 64) {
        std::fprintf(stderr, "hemline: --window wants WIDTHxHEIGHT\n");
        return false;
      }
    } else if (a == "--net-config") {
      std::string file;
      if (!value(file)) return false;
      if (std::string err = hemline::NetSettings::Current().LoadFile(file); !err.empty()) {
        std::fprintf(stderr, "hemline: %s\n", err.c_str());
        return false;
      }
    } else if (a.rfind("--", 0) == 0 && i + 1 < argc &&
               hemline::NetSettings::Current().ApplyFlag(a, argv[i + 1], netError)) {
      ++i;
      if (!netError.empty()) {
        std::fprintf(stderr, "hemline: %s\n", netError.c_str());
        return false;
      }
    } else if (a == "--help" || a == "-h") {
      Usage(stdout);
      std::exit(0);
    } else {
      std::fprintf(stderr, "hemline: unknown option %s\n", a.c_str());
      Usage(stderr);
      return false;
    }
  }
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return true;
}

}  // namespace

namespace hemline {
namespace {

// --bind-popup: the login popup in its binding form (no guest button), opened
// once the player is in the lobby or a story with nothing loading. It is the
// popup the settings screen opens for binding; this flag reaches it from a bot
// script before that screen exists.
class BindPopupTrigger {
 public:
  explicit BindPopupTrigger(bool armed) : armed_(armed) {}
  void Poll() {
    if (!armed_) return;
    if (!InGameAndIdle()) {
      settledFrames_ = 0;
      return;
    }
    if (++settledFrames_ < kSettleFrames) return;  // let the screen's own entry finish
    armed_ = false;
    auto* popup = LoadPopup<LoginPopup>("Popup/LoginPopup");
    if (!popup) {
      std::fprintf(stderr, "hemline: the login popup does not load\n");
      return;
    }
    popup->Set(false, {}, {});
    popup->Open(true);
  }

 private:
  static bool InGameAndIdle() {
    if (!StateManager::HasInstance() || !DataManager::HasInstance() || !DataManager::Instance()->userData) return false;
    if (!NetUi::Current().IsBufferLoadingClose()) return false;
    const StateManager* sm = StateManager::Instance();
    const StateID state = sm->GetCurrentStateID();
    return (state == StateID::Main || state == StateID::Story) && sm->GetCurrentSceneScript();
  }
  static constexpr int kSettleFrames = 60;
  bool armed_;
  int settledFrames_ = 0;
};

// Window focus reaches the data manager (it refreshes the server time on return).
void ForwardFocus(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  const bool gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
  if (!gained && e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
  if (DataManager::HasInstance()) DataManager::Instance()->OnApplicationFocus(gained);
}

}  // namespace
}  // namespace hemline

int main(int argc, char** argv) {
  using namespace hemline;
  // Types named only in layout files: the static libraries keep them when asked.
  Options opt;
  if (!ParseArgs(argc, argv, opt)) return 2;

  std::error_code ec;
  std::filesystem::create_directories(opt.dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "hemline: cannot create the data folder %s: %s\n", opt.dataDir.c_str(), ec.message().c_str());
    return 1;
  }
  Preferences::SetCurrent(Preferences::OpenFile(opt.dataDir + "/preferences.json"));
  InstallDesktopNetwork(opt.dataDir);
  Analytics::SetCurrent(Analytics::OpenJsonLines(opt.dataDir + "/analytics.jsonl"));

  std::vector<BotCommand> commands;
  if (!opt.script.empty()) {
    std::string text;
    if (!ReadFile(opt.script, text)) {
      std::fprintf(stderr, "hemline: cannot read the script %s\n", opt.script.c_str());
      return 2;
    }
    std::string error;
    if (!ParseBotScript(text, commands, error)) {
      std::fprintf(stderr, "hemline: %s: %s\n", opt.script.c_str(), error.c_str());
      return 2;
    }
  }

  std::string error;
  std::unique_ptr<SdlRenderer> renderer = opt.headless ? CreateHeadlessRenderer(720, 1280, &error)
                                                       : CreateWindowRenderer("hemline", opt.width, opt.height, &error);
  if (!renderer) {
    std::fprintf(stderr, "hemline: cannot open the %s: %s\n", opt.headless ? "headless renderer" : "window",
                 error.c_str());
    return 1;
  }
  // The UI gallery draws with its own engine and the UI's managers, and ends the run.
  if (!opt.gallery.empty()) {
    Engine engine({opt.contentDir, false, {0, 0, 0, 1}}, renderer.get());
    GameRoot root(engine);
    GalleryResult gallery;
    if (!root.MakeDataManager(error) || !root.MakeResourceManager(error) || !root.MakeUIManager(error))
      gallery.error = error;
    else
      gallery = RunUiGallery(engine, opt.contentDir, opt.gallery);
    if (!gallery.ok) std::fprintf(stderr, "hemline: gallery: %s\n", gallery.error.c_str());
    else std::printf("hemline: %d pictures in %s\n", gallery.pictures, opt.gallery.c_str());
    return gallery.ok ? 0 : 1;
  }
  // Sound: the mixer in a window; headless runs keep the null device, which still tracks what plays.
  if (!opt.headless) {
    if (auto mixer = CreateMixerAudioDevice(&error)) AudioDevice::SetCurrent(std::move(mixer));
    else std::fprintf(stderr, "hemline: playing without sound: %s\n", error.c_str());
  }
  std::signal(SIGINT, [](int) { g_stop = 1; });
  std::signal(SIGTERM, [](int) { g_stop = 1; });

  int exitCode = 0;
  {
    Engine engine({opt.contentDir, !opt.headless || opt.drawEveryFrame, {0, 0, 0, 1}}, renderer.get());
    SDL_Window* window = renderer->window();
    if (window) ConnectSdlTextInput(engine);
    // Every manager, in the game's start-up order (app/game/game_root.cpp).
    GameRoot root(engine);
    if (!root.Start(error)) {
      std::fprintf(stderr, "hemline: start-up: %s\n", error.c_str());
      return 1;
    }

    BindPopupTrigger bindPopup(opt.bindPopup);
    bool quit = false;
    uint64_t lastTicks = SDL_GetTicks64();
    auto pump = [&] {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        ForwardFocus(e);
        if (!TranslateSdlEvent(e, engine, window)) quit = true;
      }
    };
    // One frame: a fixed step headless, the real elapsed time (capped) in a window.
    auto step = [&] {
      if (window) {
        pump();
        // Without vsync (some drivers) a frame would spin: keep to about 120 per second.
        uint64_t now = SDL_GetTicks64();
        if (now - lastTicks < 8) {
          SDL_Delay(static_cast<uint32_t>(8 - (now - lastTicks)));
          now = SDL_GetTicks64();
        }
        const float dt = std::min(0.1f, (now - lastTicks) / 1000.f);
        lastTicks = now;
        engine.Step(dt > 0 ? dt : kFixedStep);
        UpdateSdlTextInputRect(engine, window);
      } else {
        engine.Step(kFixedStep);
      }
      bindPopup.Poll();
    };

    if (!commands.empty()) {
      const std::string outDir = std::filesystem::current_path().string();
      BotRunner bot(engine, opt.headless ? std::function<void()>([&] {
                                           engine.Step(kFixedStep);
                                           bindPopup.Poll();
                                         })
                                         : std::function<void()>([&] {
                                             pump();
                                             engine.Step(kFixedStep);
                                             bindPopup.Poll();
                                           }),
                    outDir);
      bot.SetOpenHandler([](const std::string& name, std::string& message) {
        return OpenCatalogPopup(name, false, message);
      });
      BotResult result = bot.Run(commands);
      if (!result.ok) {
        std::fprintf(stderr, "hemline: %s: %s\n", opt.script.c_str(), result.message.c_str());
        exitCode = 1;
      }
      if (!result.ok || result.quit || opt.headless) quit = true;
    }
    while (!quit && !g_stop && !engine.quitRequested()) step();
    Preferences::Current().Flush();
  }
  AudioDevice::SetCurrent(nullptr);  // after every player is gone, before SDL shuts down
  return exitCode;
}
