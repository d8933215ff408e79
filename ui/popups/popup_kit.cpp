/*
 * Gives the popups lookups and setters that tolerate absent objects. Without a data manager, texts
 * fall back to their key and settings to the given fallback or an empty list.
 */
#include "ui/popups/popup_kit.h"

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hemline::popup_kit {

std::string Localized(const std::string& key) {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLocalization(key) : key;
}

std::string LocalizedFormat(const std::string& key, const std::vector<std::string>& args) {
  return Common::Format(Localized(key), args);
}

void SetLabel(GameObject* root, const std::string& path, const std::string& text) {
  if (auto* t = ChildComponent<Text>(root, path)) t->SetText(text);
}

void SetPicture(Image* image, const std::string& path) {
  if (!image) return;
  // An empty path stops the test before SetSprite is tried, so the image keeps its old sprite and
  // is merely hidden.
  const bool shown = !path.empty() && image->SetSprite(path);
  image->gameObject()->SetActive(shown);
}

void SetActive(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

int GlobalInt(const std::string& key, int fallback) {
  const DataManager* dm = DataManager::Instance();
  const tables::globalList* row = dm ? dm->table.GetGlobalData(key) : nullptr;
  return row ? row->GetIntValue() : fallback;
}

std::vector<int> GlobalIntList(const std::string& key) {
  const DataManager* dm = DataManager::Instance();
  const tables::globalList* row = dm ? dm->table.GetGlobalData(key) : nullptr;
  return row ? row->valueList : std::vector<int>{};
}

std::string FilterName(const std::string& text, bool isFamily) {
  // The name filter runs first, so the limit applies to the text it leaves.
  return Common::GetLimitByteString(Common::GetReplaceNameString(text),
                                    isFamily ? GlobalInt("maxSurLength", 4) : GlobalInt("maxNameLength", 8));
}

int NameInputLimit(bool isFamily) {
  // With the fallback limits this gives 5 for a family name and 9 for a given one.
  return (isFamily ? GlobalInt("maxSurLength", 4) : GlobalInt("maxNameLength", 8)) + 1;
}

}  // namespace hemline::popup_kit
