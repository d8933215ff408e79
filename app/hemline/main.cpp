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
#include "common/common.h"
#include "common/net_ui.h"
#include "screens/lobby/scene_main.h"
#include "screens/title/login_popups.h"
#include "ads/desktop_ad_services.h"
#include "ads/offerwall_manager.h"
#include "net/http_network_manager.h"
#include "ui/popup_loader.h"
#include "ui/popups/popup_catalog.h"
#include "ui/popups/settings_popup.h"
#include "story/story_coverage.h"
#include "story/story_preview.h"

#ifndef HEMLINE_DEFAULT_CONTENT_DIR
#define HEMLINE_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

// Also the step of every frame a bot script runs, even in a window, and the fallback when a window
// frame measures no elapsed time.
constexpr float kFixedStep = 1.f / 60.f;
// A signal handler may portably write little more than a volatile sig_atomic_t, so the handlers
// set this flag and the main loop reads it between frames.
volatile std::sig_atomic_t g_stop = 0;

// Filled by ParseArgs, which also adjusts fields that depend on others: --gallery turns on
// headless, and an empty dataDir is replaced by the default. An empty string otherwise means the
// option was not given.
struct Options {
  bool headless = false;
  bool drawEveryFrame = false;
  std::string dataDir;
  std::string contentDir = HEMLINE_DEFAULT_CONTENT_DIR;
  std::string script;
  std::string gallery;      // --gallery: draw the UI gallery into this folder and exit
  bool bindPopup = false;   // --bind-popup: open the account-binding popup once in the game
  bool cheats = false;      // --cheats: the lobby shows its developer panel button
  bool adsOffline = false;  // --ads-offline: no ad service at all
  hemline::DesktopVideoOptions video;
  // --story: the writer's preview of one script.
  hemline::StoryPreviewOptions story;
  // Accepted only together with --story; ParseArgs rejects it alone.
  std::string traceFile;
  std::string coverageFile;
  bool dataDirGiven = false;  // --story reads a device's saved story positions only when asked
  // Set by --region, so that an explicit choice wins over the server stored in the device's
  // preferences.
  bool regionGiven = false;
  // Used for the window only; the headless surface is 720x1280 whatever is given here.
  int width = 540, height = 960;
};

// The caller picks the stream: stdout when help was asked for, stderr after an unknown option.
void Usage(std::FILE* out) {
  std::fputs(
      "usage: hemline [--headless] [--data-dir DIR] [--content DIR] [--script FILE] [--draw-every-frame]\n"
      "               [--window WxH] [--gallery DIR] [--bind-popup] [--cheats]\n"
      "               [--ads-offline | --ads-fail-load | --ads-never-ready] [--ad-seconds S] [--coverage FILE]\n"
      "       hemline [--headless] --story NAME [--row N] [--choices 1,0,...] [--factor CHAR=VALUE ...]\n"
      "               [--region KR|GB] [--trace FILE] [--coverage FILE]\n"
      "  --headless          run without a window on a fixed 1/60 s step\n"
      "  --data-dir DIR      preferences and caches (default: $XDG_DATA_HOME/hemline or ~/.local/share/hemline)\n"
      "  --content DIR       the built content folder\n"
      "  --script FILE       bot script: wait S, frames N, until PATH [S], tap PATH, back, type TEXT, shot FILE,\n"
      "                      open POPUP_NAME (a popup of the catalogue), quit\n"
      "  --draw-every-frame  headless: draw every frame, not only the captured ones\n"
      "  --window WxH        window size in pixels (default 540x960)\n"
      "  --gallery DIR       headless: draw every popup form, top bar, toast and cover to DIR and exit\n"
      "  --bind-popup        open the account-binding login popup once the player is in the game\n"
      "  --cheats            developer builds: the lobby's test panel (grant currency, unlock stories)\n"
      "  --ads-offline       start with no rewarded-video or offerwall service\n"
      "  --ads-fail-load     every rewarded video fails to load\n"
      "  --ads-never-ready   rewarded video loads never answer (no ad is ever ready)\n"
      "  --ad-seconds S      length of the stand-in video's countdown (default 5)\n"
      "  --coverage FILE     append the story rows shown and the options taken to FILE, for\n"
      "                      'hemline-tool story coverage'\n"
      "  --story NAME        open the story screen on one script with a throw-away record; headless it\n"
      "                      plays to the end by itself (exit 0), or fails naming the script and row;\n"
      "                      with --data-dir it resumes at the row that device saved for the story\n"
      "  --row N             start the story at row position N (0-based), as a saved position would\n"
      "  --choices LIST      answers to the choice rows in order; a choice past the list takes option 0\n"
      "  --factor C=V        factor gates read V as the charm of character C (repeatable)\n"
      "  --region KR|GB      the texts of the Korean (default) or the global server\n"
      "  --trace FILE        one line per row shown: the row id, a tab, then 'choice K', 'gate pass',\n"
      "                      'gate fail' or '-'\n",
      out);
  std::fputs(hemline::NetSettings::FlagUsage(), out);
}

// A variable that is set but empty counts as unset. With HOME=/home/ann and no XDG_DATA_HOME the
// result is /home/ann/.local/share/hemline; with neither, a folder relative to the working
// directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hemline";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hemline";
  return ".hemline";
}

// Reads the arguments from left to right into o, while the network options go straight into
// NetSettings::Current(). When it returns false the reason is already on stderr, so main only has
// to exit.
bool ParseArgs(int argc, char** argv, Options& o) {
  std::string netError;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument whatever it looks like, even one that starts with dashes, and moves
    // i past it so the loop does not read it again as an option.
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
    } else if (a == "--cheats") {
      o.cheats = true;
    } else if (a == "--ads-offline") {
      o.adsOffline = true;
    } else if (a == "--ads-fail-load") {
      o.video.failLoads = true;
    } else if (a == "--ads-never-ready") {
      o.video.neverReady = true;
    } else if (a == "--ad-seconds") {
      std::string seconds;
      // The order matters: a missing value stops the test before sscanf looks at the empty string.
      // Zero seconds is accepted, a negative length is not.
      if (!value(seconds) || std::sscanf(seconds.c_str(), "%lf", &o.video.clipSeconds) != 1 ||
          o.video.clipSeconds < 0) {
        std::fprintf(stderr, "hemline: --ad-seconds wants a number of seconds\n");
        return false;
      }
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
    } else if (a == "--story") {
      if (!value(o.story.story)) return false;
    } else if (a == "--row" || a == "--choices" || a == "--factor" || a == "--region") {
      std::string v, err;
      if (!value(v)) return false;
      bool ok = true;
      if (a == "--row") {
        // Row 0 is the first row and a valid answer, which is why the test after the loop treats
        // any value from 0 up as given.
        ok = std::sscanf(v.c_str(), "%d", &o.story.row) == 1 && o.story.row >= 0;
        if (!ok) err = "--row wants a row position of 0 or more";
      } else if (a == "--choices") {
        ok = hemline::ParseChoiceList(v, o.story.choices, err);
      } else if (a == "--factor") {
        ok = hemline::ParseFactor(v, o.story.factors, err);
      } else {
        ok = v == "KR" || v == "GB";
        if (!ok) err = "--region wants KR or GB";
        o.story.region = v;
        o.regionGiven = true;
      }
      if (!ok) {
        std::fprintf(stderr, "hemline: %s\n", err.c_str());
        return false;
      }
    } else if (a == "--trace") {
      if (!value(o.traceFile)) return false;
    } else if (a == "--coverage") {
      if (!value(o.coverageFile)) return false;
    } else if (a == "--window") {
      std::string size;
      // Both numbers have to be read and each must be at least 64: 540x960 gives width 540 and
      // height 960, while 540 alone converts one number and is refused.
      if (!value(size) || std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 ||
          o.height < 64) {
        std::fprintf(stderr, "hemline: --window wants WIDTHxHEIGHT\n");
        return false;
      }
    } else if (a == "--net-config") {
      std::string file;
      if (!value(file)) return false;
      // The file is applied at the point where it stands on the command line, so network flags
      // after it are applied on top of it and flags before it come first.
      if (std::string err = hemline::NetSettings::Current().LoadFile(file); !err.empty()) {
        std::fprintf(stderr, "hemline: %s\n", err.c_str());
        return false;
      }
    } else if (a.rfind("--", 0) == 0 && i + 1 < argc &&
               hemline::NetSettings::Current().ApplyFlag(a, argv[i + 1], netError)) {
      // ApplyFlag returning true means it knew the flag, not that the value was good; a bad value
      // shows up in netError. The value is consumed here. A network flag at the very end of the
      // line has no value to pass, so it falls through to the unknown-option branch.
      ++i;
      if (!netError.empty()) {
        std::fprintf(stderr, "hemline: %s\n", netError.c_str());
        return false;
      }
    } else if (a == "--help" || a == "-h") {
      Usage(stdout);
      // Leaves at once, before any folder is created; arguments after --help are not looked at.
      std::exit(0);
    } else {
      std::fprintf(stderr, "hemline: unknown option %s\n", a.c_str());
      Usage(stderr);
      return false;
    }
  }
  // Has to be recorded before the next line, after which dataDir is no longer empty and the
  // default can't be told from a folder the user named.
  o.dataDirGiven = !o.dataDir.empty();
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  // Checked after the loop because --row and the others may stand before --story on the command
  // line.
  if (o.story.story.empty() &&
      (o.story.row >= 0 || !o.story.choices.empty() || !o.story.factors.empty() || !o.traceFile.empty())) {
    std::fprintf(stderr, "hemline: --row, --choices, --factor and --trace go with --story\n");
    return false;
  }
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
  // Called after each engine step, by the normal loop and by the bot's steps alike. It counts idle
  // frames in a row; one busy frame starts the count again.
  void Poll() {
    if (!armed_) return;
    if (!InGameAndIdle()) {
      settledFrames_ = 0;
      return;
    }
    if (++settledFrames_ < kSettleFrames) return;  // let the screen's own entry finish
    // Disarmed before the load, so a popup that does not load is reported once instead of on every
    // later frame.
    armed_ = false;
    auto* popup = LoadPopup<LoginPopup>("Popup/LoginPopup");
    if (!popup) {
      std::fprintf(stderr, "hemline: the login popup does not load\n");
      return;
    }
    // The last argument is where openBindingLogin passes its failure callback; this trigger has
    // nothing to call.
    popup->Set(false, {}, {});
    popup->Open(true);
  }

 private:
  // The HasInstance tests come first because the story preview runs without a state manager while
  // Poll is still called there. In a preview the trigger therefore stays armed and never opens.
  static bool InGameAndIdle() {
    if (!StateManager::HasInstance() || !DataManager::HasInstance() || !DataManager::Instance()->userData) return false;
    if (!NetUi::Current().IsBufferLoadingClose()) return false;
    const StateManager* sm = StateManager::Instance();
    const StateID state = sm->GetCurrentStateID();
    // The state alone is not enough: its scene script must exist too, or the screen is not there
    // yet.
    return (state == StateID::Main || state == StateID::Story) && sm->GetCurrentSceneScript();
  }
  // One second at the fixed step, about half a second in a window running at 120 frames per
  // second.
  static constexpr int kSettleFrames = 60;
  bool armed_;
  int settledFrames_ = 0;
};

// The rewarded video and the two offerwalls: the desktop stand-ins, or none.
void InstallAdServices(const Options& o) {
  // Every slot gets an offline object instead of being left as it was. The other ad options are
  // not read on this path, so --ads-offline overrides them.
  if (o.adsOffline) {
    RewardedVideoService::SetCurrent(std::make_unique<OfflineRewardedVideo>());
    OfferwallService::SetCurrent(OfferwallProvider::Tnk, std::make_unique<OfflineOfferwall>());
    OfferwallService::SetCurrent(OfferwallProvider::Tapjoy, std::make_unique<OfflineOfferwall>());
    return;
  }
  RewardedVideoService::SetCurrent(OpenDesktopRewardedVideo(o.video));
  // Handed over as a function so the headers are read at the time of the call. A call made while
  // no network manager exists gets an empty set.
  auto headers = [] {
    return HttpNetworkManager::HasInstance() ? HttpNetworkManager::Instance()->RequestHeaders() : HttpHeaders{};
  };
  // The server address is read here, once per provider, so this must run after ParseArgs has
  // applied the network options.
  for (OfferwallProvider p : {OfferwallProvider::Tnk, OfferwallProvider::Tapjoy})
    OfferwallService::SetCurrent(p, OpenDesktopOfferwall(p, NetSettings::Current().ServerAddr(), headers));
}

// The title screen's popups where the UI layer reaches them: the settings bind
// the account through its sign-in popup; the catalogue opens its terms popup.
void InstallTitlePopups() {
  // The text and the callback are set before Open. If the popup does not load, the hook returns
  // without calling onFail.
  SettingsPopup::openBindingLogin = [](const std::string& title, std::function<void()> onFail) {
    auto* popup = LoadPopup<LoginPopup>("Popup/LoginPopup");
    if (!popup) return;
    popup->SetText(title, "");
    popup->Set(false, {}, std::move(onFail));
    popup->Open(true);
  };
  // The title's terms popup in the bot's `open` and the gallery.
  AddCatalogPopup({"PermissionPopup", "the terms, agreed once per device", [](bool) {
                     // The result tells the catalogue whether the popup opened. Init gets an empty
                     // callback, since no title screen is waiting for the answer.
                     auto* popup = LoadPopup<PermissionPopup>("Popup/PermissionPopup");
                     if (!popup) return false;
                     popup->Init([] {});
                     popup->Open(true);
                     return true;
                   }});
}

// Window focus reaches the data manager (it refreshes the server time on return).
void ForwardFocus(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  const bool gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
  // Past this line the event is one of the two focus changes, so gained being false means the
  // focus was lost.
  if (!gained && e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
  // Both managers are optional here: the story preview creates only part of them and still pumps
  // window events.
  if (DataManager::HasInstance()) DataManager::Instance()->OnApplicationFocus(gained);
  if (OfferwallManager::HasInstance()) OfferwallManager::Instance()->OnApplicationFocus(gained);
}

}  // namespace
}  // namespace hemline

// Settings and services are installed first, then the script is parsed, then the renderer opens,
// and the engine lives in an inner scope. Exit codes: 2 for bad arguments or an unusable script, 1
// when start-up or the run fails, 0 otherwise.
int main(int argc, char** argv) {
  using namespace hemline;
  // Types named only in layout files: the static libraries keep them when asked.
  Options opt;
  if (!ParseArgs(argc, argv, opt)) return 2;
  SceneMain::cheatsEnabled = opt.cheats;

  std::error_code ec;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error. The preview needs the folder too, since the network layer and the analytics file use
  // it.
  std::filesystem::create_directories(opt.dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "hemline: cannot create the data folder %s: %s\n", opt.dataDir.c_str(), ec.message().c_str());
    return 1;
  }
  if (!opt.coverageFile.empty() && !StoryCoverage::SetFile(opt.coverageFile)) return 1;
  // The preview keeps its saved positions in memory unless a data folder is named:
  // then it resumes where that device left the story.
  Preferences::SetCurrent(opt.story.story.empty() || opt.dataDirGiven
                              ? Preferences::OpenFile(opt.dataDir + "/preferences.json")
                              : Preferences::InMemory());
  InstallDesktopNetwork(opt.dataDir);
  Analytics::SetCurrent(Analytics::OpenJsonLines(opt.dataDir + "/analytics.jsonl"));
  InstallAdServices(opt);
  InstallTitlePopups();

  std::vector<BotCommand> commands;
  // Read and parsed before the renderer opens, so a script with a mistake ends the run without a
  // window appearing.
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
  // Declared outside the engine's scope because the engine keeps only a raw pointer to it and must
  // be destroyed first.
  std::unique_ptr<SdlRenderer> renderer = opt.headless ? CreateHeadlessRenderer(720, 1280, &error)
                                                       : CreateWindowRenderer("hemline", opt.width, opt.height, &error);
  if (!renderer) {
    std::fprintf(stderr, "hemline: cannot open the %s: %s\n", opt.headless ? "headless renderer" : "window",
                 error.c_str());
    return 1;
  }
  // The UI gallery draws with its own engine and the UI's managers, and ends the run.
  if (!opt.gallery.empty()) {
    // The second option is false because this run captures its own pictures and needs no drawing
    // on every frame.
    Engine engine({opt.contentDir, false, {0, 0, 0, 1}}, renderer.get());
    GameRoot root(engine);
    GalleryResult gallery;
    // The chain stops at the first manager that fails, so error holds that manager's message.
    if (!root.MakeDataManager(error) || !root.MakeResourceManager(error) || !root.MakeUIManager(error))
      gallery.error = error;
    else gallery = RunUiGallery(engine, opt.contentDir, opt.gallery);
    if (!gallery.ok) std::fprintf(stderr, "hemline: gallery: %s\n", gallery.error.c_str());
    else std::printf("hemline: %d pictures in %s\n", gallery.pictures, opt.gallery.c_str());
    return gallery.ok ? 0 : 1;
  }
  // Sound: the mixer in a window; headless runs keep the null device, which still tracks what plays.
  if (!opt.headless) {
    // A missing mixer is not fatal: the message is printed and the run goes on with the device
    // that was already current.
    if (auto mixer = CreateMixerAudioDevice(&error)) AudioDevice::SetCurrent(std::move(mixer));
    else std::fprintf(stderr, "hemline: playing without sound: %s\n", error.c_str());
  }
  // The handlers only raise the flag. The loop then ends after its current frame and the normal
  // shutdown below still runs, including the write of the preferences.
  std::signal(SIGINT, [](int) { g_stop = 1; });
  std::signal(SIGTERM, [](int) { g_stop = 1; });

  int exitCode = 0;
  {
    // Locals die in reverse order at the end of this scope: the preview, then the managers in
    // root, then the engine. All of them are gone before the audio device is cleared.
    Engine engine({opt.contentDir, !opt.headless || opt.drawEveryFrame, {0, 0, 0, 1}}, renderer.get());
    // Null in a headless run; the frame code below uses that to choose between real time and the
    // fixed step.
    SDL_Window* window = renderer->window();
    if (window) ConnectSdlTextInput(engine);
    // Every manager, in the game's start-up order (app/game/game_root.cpp); the
    // story preview makes only the data, resource and UI managers it needs.
    GameRoot root(engine);
    std::unique_ptr<StoryPreview> preview;
    if (!opt.story.story.empty()) {
      if (!root.MakeDataManager(error) || !root.MakeResourceManager(error) || !root.MakeUIManager(error)) {
        std::fprintf(stderr, "hemline: start-up: %s\n", error.c_str());
        return 1;
      }
      // With bot commands, or in a window, something else does the tapping, so the story must not
      // advance by itself.
      opt.story.autoPlay = opt.headless && commands.empty();
      // A device's story is shown in the region that device plays in.
      if (opt.dataDirGiven && !opt.regionGiven) {
        // Read from the preferences file opened above. A missing or different value leaves the
        // region as it was. This has to happen before the preview is built from opt.story.
        const std::string region = Common::Pref::GetString("connectServer", "");
        if (region == "KR" || region == "GB") opt.story.region = region;
      }
      preview = std::make_unique<StoryPreview>(engine, opt.contentDir, opt.story);
      if (preview->failed()) {
        std::fprintf(stderr, "hemline: %s\n", preview->error().c_str());
        return 1;
      }
    } else if (!root.Start(error)) {
      std::fprintf(stderr, "hemline: start-up: %s\n", error.c_str());
      return 1;
    }

    BindPopupTrigger bindPopup(opt.bindPopup);
    bool quit = false;
    // Taken after start-up, so loading time is not charged to the first frame.
    uint64_t lastTicks = SDL_GetTicks64();
    // Drains the whole queue even after a quit event; the flag is only read by the loop condition.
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
        // If 3 ms have passed, it sleeps for the other 5. The clock is read again because a sleep
        // may last longer than asked.
        if (now - lastTicks < 8) {
          SDL_Delay(static_cast<uint32_t>(8 - (now - lastTicks)));
          now = SDL_GetTicks64();
        }
        // The cap keeps a stall, such as a dragged window or a long script before this loop, from
        // becoming one huge step: 2 s becomes 0.1 s, while 16 ms passes as 0.016.
        const float dt = std::min(0.1f, (now - lastTicks) / 1000.f);
        lastTicks = now;
        engine.Step(dt > 0 ? dt : kFixedStep);
        // After the step, so the rectangle matches where this frame left the text field.
        UpdateSdlTextInputRect(engine, window);
      } else {
        engine.Step(kFixedStep);
      }
      bindPopup.Poll();
      // Poll returning false means the preview has nothing more to play, which ends the loop.
      if (preview && !preview->Poll()) quit = true;
    };

    if (!commands.empty()) {
      const std::string outDir = std::filesystem::current_path().string();
      // The bot gets its own step function. Its frames last 1/60 s of game time even in a window,
      // so a script's timing does not depend on the machine's speed.
      BotRunner bot(engine,
                    opt.headless ? std::function<void()>([&] {
                      engine.Step(kFixedStep);
                      bindPopup.Poll();
                      // The result is ignored, so a story that ends does not cut the script short.
                      if (preview) preview->Poll();
                    })
                                 : std::function<void()>([&] {
                                     // A window must still have its events handled during a
                                     // script, or the desktop would take it for hung.
                                     pump();
                                     engine.Step(kFixedStep);
                                     bindPopup.Poll();
                                     if (preview) preview->Poll();
                                   }),
                    outDir);
      bot.SetOpenHandler(
          [](const std::string& name, std::string& message) { return OpenCatalogPopup(name, false, message); });
      bot.SetClockShift([](double seconds) {
        // Shifts add up: two of 60 s leave the game's clock 120 s ahead.
        if (DataManager* dm = DataManager::Instance()) dm->debugClockOffset += seconds;
      });
      BotResult result = bot.Run(commands);
      if (!result.ok) {
        std::fprintf(stderr, "hemline: %s: %s\n", opt.script.c_str(), result.message.c_str());
        exitCode = 1;
      }
      // In a window, a script that succeeds without a quit command leaves the game open to be
      // played by hand.
      if (!result.ok || result.quit || opt.headless) quit = true;
    }
    while (!quit && !g_stop && !engine.quitRequested()) step();
    if (preview) {
      // Written before the failure checks, so a story that failed still leaves the rows it
      // reached.
      if (!opt.traceFile.empty()) {
        std::ofstream trace(opt.traceFile, std::ios::binary | std::ios::trunc);
        trace << preview->TraceText();
        // A file that did not open puts the stream in a failed state, so this one test covers the
        // open as well as the output.
        if (!trace) {
          std::fprintf(stderr, "hemline: cannot write the trace %s\n", opt.traceFile.c_str());
          exitCode = 1;
        }
      }
      if (preview->failed()) {
        std::fprintf(stderr, "hemline: %s\n", preview->error().c_str());
        exitCode = 1;
      } else if (!preview->ended() && opt.headless && exitCode == 0 && opt.script.empty()) {
        // Reached when a signal or a quit request ends an automatic run early. Runs with a script
        // are exempt, as a script may stop wherever it likes.
        std::fprintf(stderr, "hemline: %s: stopped before the story ended\n", opt.story.story.c_str());
        exitCode = 1;
      }
    }
    // Reached after a failed script or a signal as well, so saved values survive those endings;
    // the early returns above skip it.
    Preferences::Current().Flush();
    // The process ends with this scope: the tables' rows go back to the system with it.
    if (DataManager* dm = DataManager::Instance()) dm->table.leaveRowsAtExit = true;
  }
  AudioDevice::SetCurrent(nullptr);  // after every player is gone, before SDL shuts down
  return exitCode;
}
