/*
 * Looks up a localized text, or returns the key when no DataManager exists.
 */
#include "net/net_text.h"

#include "data/data_manager.h"

namespace hemline {

std::string NetText(const std::string& key) {
  DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLocalization(key) : key;
}

}  // namespace hemline
