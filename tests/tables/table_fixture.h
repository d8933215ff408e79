#pragma once
// A table set in memory, loaded as the game loads it, with its own context.
#include <gtest/gtest.h>

#include <string>

#include "tables/table_context.h"
#include "tables/table_storage.h"

namespace hemline::tables::testing {

class TableFixture : public ::testing::Test {
 protected:
  TableFixture() : context(storage) { TableContext::SetCurrent(&context); }
  ~TableFixture() override { TableContext::SetCurrent(nullptr); }

  void Add(const std::string& name, const std::string& json) { storage.dicDownloadTableData[name] = json; }
  // Loads texts and tables; fails the test on a load error.
  void Load() {
    ASSERT_TRUE(storage.SetTextData()) << storage.lastError();
    ASSERT_TRUE(storage.Init()) << storage.lastError();
  }

  TableStorage storage;
  DefaultTableContext context;
};

}  // namespace hemline::tables::testing
