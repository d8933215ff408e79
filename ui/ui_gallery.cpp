/*
 * Draws a list of UI states to PNG files in two languages and writes an index of them.
 * RunUiGallery loads the tables, gives the player example gold and tickets, and builds Shot
 * entries whose stage functions each set up one view. For each language and shot it clears the UI,
 * runs the stage, steps the engine for the shot's time and captures the frame. The three managers
 * must exist beforehand, and the first failed capture ends the run.
 */
#include "ui/ui_gallery.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/user.h"
#include "common/common.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "tables/table_set.h"
#include "ui/button_popup.h"
#include "ui/popups/popup_catalog.h"
#include "ui/resource_manager.h"
#include "ui/top_ui.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup.h"

namespace hemline {

namespace {

// The engine is stepped by this fixed time, however long the drawing itself takes.
constexpr float kDt = 1.f / 60.f;

// name becomes the file name, with the language added, and what goes into the index; stage runs
// once per language.
struct Shot {
  std::string name;
  std::string what;
  std::function<void()> stage;
  float seconds = 1.0f;  // of frame-loop time before the capture
};

}  // namespace

GalleryResult RunUiGallery(Engine& engine, const std::string& contentDir, const std::string& outDir) {
  GalleryResult result;
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    result.error = "cannot create " + outDir + ": " + ec.message();
    return result;
  }

  // DataManager and UIManager are used below without another test.
  if (!DataManager::Instance() || !ResourceManager::Instance() || !UIManager::Instance()) {
    result.error = "the gallery needs the DataManager, ResourceManager and UIManager made first";
    return result;
  }
  DataManager& dm = *DataManager::Instance();
  dm.server = "KR";
  std::string error;
  if (!tables::LoadTableSetFolder(contentDir, dm.table, error)) {
    result.error = "tables: " + error;
    return result;
  }
  dm.SetInit();
  // Has to come before the two Restore calls, which go through dm.userData.
  dm.SetUserData(nlohmann::json::object());
  dm.userData->RestoreGold(12500);
  dm.userData->RestoreTicket(35);

  // A lobby behind the UI layer, as the player would see it.
  GameObject* backdrop = GameObject::Create("Backdrop");
  backdrop->rectTransform().sizeDelta = {2160, 1280};
  backdrop->AddComponent<Image>()->SetSprite("Images/BG/1_Main/Main_bg_office");
  UIManager* ui = UIManager::Instance();
  ui->OffInitImage();  // as the logo screen does when it starts
  // A shot of 1 second takes about 60 engine steps, so sequences and animations move on before the
  // capture.
  auto step = [&](float seconds) {
    for (float t = 0; t < seconds; t += kDt) engine.Step(kDt);
  };
  // Brings the UI back to an empty screen between shots. The 0.3 s lets sequences see the change:
  // the spinner, for one, is hidden by its own sequence after EndBufferLoading sets the flag, not
  // by that call.
  auto reset = [&] {
    ui->CloseAllPopup();
    ui->DeleteAllNormalToast();
    ui->DeleteAllSNSToast();
    ui->CloseTopUI();
    ui->EndBufferLoading();
    if (ui->loadingCanvasGroup) ui->loadingCanvasGroup->gameObject()->SetActive(false);
    step(0.3f);
  };
  // Looked up when a stage runs, not when the list is built, so one list serves both languages.
  auto L = [&dm](const std::string& key) { return dm.GetLocalization(key); };
  auto pick = [&dm](const char* ko, const char* en) { return std::string(dm.localLang == Language::Korean ? ko : en); };
  auto noop = [] {};

  std::vector<Shot> shots = {
      {"popup_notice", "notice with one button",
       [&] {
         auto* p = ui->GetPopup<ButtonPopup>("");
         // A null last callback gives the form with one button; the next shot passes two callbacks
         // and gets two.
         p->SetNotice(pick("알림", "Notice"), L("desc_900059"), nullptr, noop, nullptr);
         p->Open(true);
       }},
      {"popup_confirm", "confirmation with two buttons",
       [&] {
         auto* p = ui->GetPopup<ButtonPopup>("");
         p->SetNotice(L("name_110002"), L("desc_150002"), nullptr, noop, noop);
         p->Open(true);
       }},
      {"popup_buy", "buy form with items and prices (one discounted)",
       [&] {
         auto* p = ui->GetPopup<ButtonPopup>("");
         const std::vector<ItemData> items = {ItemData(20, 102, 10), ItemData(20, 101, 500)};
         const std::vector<ResourceData> prices = {ResourceData(101, 1200, 0, 1500), ResourceData(103, 30)};
         p->SetBuyItem(L("name_820001"), L("desc_150005"), &items, &prices, noop, noop);
         p->Open(true);
       }},
      {"popup_reward", "notice with reward items",
       [&] {
         auto* p = ui->GetPopup<ButtonPopup>("");
         const std::vector<ItemData> items = {ItemData(20, 101, 3000), ItemData(20, 102, 5), ItemData(20, 103, 20)};
         p->SetNotice(L("name_100003"), L("desc_900005"), &items, noop, nullptr);
         p->Open(true);
       }},
      {"popup_closed_only", "notice opened as not closable (its button still acts)",
       [&] {
         auto* p = ui->GetPopup<ButtonPopup>("");
         p->SetNotice(pick("알림", "Notice"), L("desc_900012"), nullptr, noop, nullptr);
         p->Open(false);
       }},
      {"popup_sheet", "sheet sliding up from the bottom",
       [&] {
         auto* p = ui->GetPopup<UISliderPopup>("");
         p->UIPopup::Set(L("name_820001"), L("desc_130018"));
         p->Open(true);
       },
       1.5f},
      {"topbar_base", "top bar with the back button, gold and tickets",
       [&] { ui->ActiveTopUI(Common::Enum::TopUIType::BaseBack, true, true, ""); }},
      {"topbar_text", "top bar with a titled back button",
       [&] { ui->ActiveTopUI(Common::Enum::TopUIType::TextBack, true, true, L("name_120002")); }},
      {"toast_normal", "a stack of normal toasts, the newest on top",
       [&] {
         ui->ShowNormalToast(L("desc_900001"));
         ui->ShowNormalToast(L("desc_900008"));
         ui->ShowNormalToast(L("desc_900005"));
       },
       0.5f},
      {"toast_sns", "a social-network toast", [&] { ui->ShowSNSToast(1); }, 0.8f},
      {"spinner", "buffer-loading spinner", [&] { ui->StartBufferLoading(); }, 0.4f},
      {"loading", "loading cover",
       [&] {
         if (!ui->loadingCanvasGroup) return;
         ui->loadingCanvasGroup->gameObject()->SetActive(true);
         // Set directly, because StartSceneLoading would fade it in and also block the back key.
         ui->loadingCanvasGroup->alpha = 1;
       },
       0.3f},
  };

  // Every popup of the catalogue, with example data where the player has none.
  for (const CatalogPopup& entry : PopupCatalog()) {
    const std::string name = entry.name;
    // name is captured by value, because the stage runs after this loop, when the local is gone.
    shots.push_back({name, entry.what,
                     [name] {
                       // A popup that fails to open is reported on stderr; its picture is still
                       // taken and counted.
                       std::string message;
                       if (!OpenCatalogPopup(name, true, message))
                         std::fprintf(stderr, "hemline: gallery: %s\n", message.c_str());
                     },
                     1.2f});
  }

  std::ofstream index(outDir + "/index.txt");
  index << "# hemline UI gallery: picture, language, what it shows\n";
  // With the 12 shots listed above, n catalogue entries give 2 * (12 + n) pictures: 5 entries
  // would give 34.
  for (Language lang : {Language::Korean, Language::English}) {
    dm.localLang = lang;
    const char* suffix = lang == Language::Korean ? "ko" : "en";
    for (const Shot& shot : shots) {
      reset();
      // Stores the true gold and tickets in both bars first. When a stage then enables a bar, its
      // update finds no difference, so the capture shows the final amounts and not a count on its
      // way.
      ui->SetTopUI();
      shot.stage();
      step(shot.seconds);
      const std::string file = shot.name + "_" + suffix + ".png";
      // On failure, pictures keeps the number written so far and ok stays false.
      if (!engine.CaptureFrame(outDir + "/" + file)) {
        result.error = "cannot write " + file;
        return result;
      }
      index << file << "\t" << suffix << "\t" << shot.what << "\n";
      ++result.pictures;
    }
  }
  reset();
  // The stream remembers an earlier error, such as a failed open, so it still shows up here.
  result.ok = static_cast<bool>(index);
  if (!result.ok) result.error = "cannot write index.txt";
  return result;
}

}  // namespace hemline
