// Writing the table archive with libzip.
#include "tables/table_archive.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <zip.h>

#include "common/common.h"
#include "tables/encrypt_aes.h"
#include "tables/table_storage.h"

namespace hemline::tables {

std::string PackagedFolder(const TableStorage& storage, const std::string& name) {
  // The fixed names are tested before the table list, so their own folders win even if they are
  // listed there too. A name that matches nothing is taken for a story script.
  if (name == "globalList") return std::string(Common::GlobalDataFilePath);
  if (name == "textNameList" || name == "textDescriptionList") return std::string(Common::TextDataFilePath);
  for (const TableEntry& entry : TableStorage::TableList())
    if (name == entry.fileName) return std::string(Common::GameDataFilePath);
  for (const characterSNSpostList* post : storage.GetDataList<characterSNSpostList>())
    if (post->scriptFileName == name) return std::string(Common::SNSCommentDataFilePath);
  return std::string(Common::StoryDataFilePath);
}

bool PackTableArchive(const TableStorage& storage, const std::string& outPath, bool encrypt, std::string& error) {
  // The archive is built under a temporary name and renamed at the end, so a failure before that
  // leaves an existing outPath untouched.
  const std::string tmpPath = outPath + ".tmp";
  int zipError = 0;
  zip_t* zip = zip_open(tmpPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
  if (!zip) {
    error = "cannot create " + tmpPath;
    return false;
  }
  std::vector<std::string> names;
  for (const auto& [name, text] : storage.dicDownloadTableData) names.push_back(name);
  std::sort(names.begin(), names.end());  // the same set gives the same archive
  // zip_source_buffer does not copy: the contents must live until zip_close.
  std::vector<std::string> contents;
  // Needed for correctness, not just speed: libzip holds pointers into these strings, and a
  // reallocation would move short strings whose characters are stored inside the object. Exactly
  // one string is added per name, so the capacity suffices.
  contents.reserve(names.size());
  for (const std::string& name : names) {
    const std::string& text = storage.dicDownloadTableData.at(name);
    std::string entry;
    if (encrypt) {
      entry = PackagedFolder(storage, name) + TableStorage::Encrypt(name);
      contents.push_back(EncryptAES::Encrypt256(text, JsonAESCreate::AESDescKey()));
    } else {
      entry = name + ".json";
      contents.push_back(text);
    }
    zip_source_t* source = zip_source_buffer(zip, contents.back().data(), contents.back().size(), 0);
    if (!source || zip_file_add(zip, entry.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // libzip takes over the source only when the add succeeds; after a failure it is still ours
      // to free.
      if (source) zip_source_free(source);
      // The message must be read before zip_discard, which frees the archive that owns it.
      error = "cannot add " + entry + ": " + zip_strerror(zip);
      zip_discard(zip);
      std::remove(tmpPath.c_str());
      return false;
    }
  }
  // The contents are read and written here, not when the entries are added. A failed close leaves
  // the archive open, so it has to be discarded.
  if (zip_close(zip) != 0) {
    error = "cannot write " + tmpPath + ": " + zip_strerror(zip);
    zip_discard(zip);
    std::remove(tmpPath.c_str());
    return false;
  }
  if (std::rename(tmpPath.c_str(), outPath.c_str()) != 0) {
    error = "cannot write " + outPath;
    std::remove(tmpPath.c_str());
    return false;
  }
  return true;
}

}  // namespace hemline::tables
