// The sample game's daily goods stop at their daily limit when bought through
// the store's own rule, the free one included, and open again the next day.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/game/game_root.h"
#include "data/data_manager.h"
#include "data/game_services.h"
#include "data/user.h"
#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "tables/records_wear_shop.h"
#include "tables/table_set.h"

namespace hemline {
namespace {

// Each good with a daily limit goes through the same cycle: buy until CanBuyShopItem refuses,
// compare the count with the limit, then move the clock one day and expect a yes.
TEST(SampleGame, DailyGoodsStopAtTheirDailyLimit) {
  Preferences::SetCurrent(Preferences::InMemory());
  {
    Engine engine(EngineOptions{HEMLINE_SOURCE_DIR "/content", false});
    GameRoot root(engine);
    std::string error;
    DataManager* dm = root.MakeDataManager(error);
    ASSERT_NE(dm, nullptr) << error;
    dm->SetServices(std::make_unique<RecordingGameServices>());
    double now = 1773140400;  // 2026-03-10 11:00 UTC
    // The lambda holds now by reference, so adding to now later moves the manager's clock as well.
    dm->SetDeviceClock([&now] { return now; });
    dm->server = "KR";
    ASSERT_TRUE(tables::LoadTableSetFolder(HEMLINE_SOURCE_DIR "/content", dm->table, error)) << error;
    dm->SetInit();
    dm->SetUserData(nlohmann::json::object());
    int daily = 0, free = 0;
    for (const tables::shopContentsList* good : dm->table.GetDataList<tables::shopContentsList>()) {
      if (good->dailyLimitBuyCount == 0) continue;
      SCOPED_TRACE(good->id);
      ++daily;
      if (good->buyResourceCount == 0) ++free;
      // Refilled for every good, so that what earlier goods cost can't cause a refusal here.
      dm->userData->SetGold(1000000);
      dm->userData->RestoreTicket(1000);
      int bought = 0;
      // Three tries more than allowed: with a limit of 2 there are 5 tries, and bought must still
      // end at 2.
      for (int i = 0; i < good->dailyLimitBuyCount + 3; ++i) {
        if (!dm->CanBuyShopItem(good->nId())) continue;
        dm->BuyShopItem(*good);
        ++bought;
      }
      EXPECT_EQ(bought, good->dailyLimitBuyCount);
      EXPECT_FALSE(dm->CanBuyShopItem(good->nId()));
      now += 86400;  // tomorrow
      EXPECT_TRUE(dm->CanBuyShopItem(good->nId()));
    }
    EXPECT_GE(daily, 2);
    EXPECT_GE(free, 1);
  }
  // The inner scope has already destroyed root and engine, so neither outlives the in-memory
  // store.
  Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hemline
