// Fuzzes the preference file: the bytes become prefs.json in the private data folder, the store re-reads it,
// and every key found in it (plus a few fixed ones) is read with each typed getter; string values are also
// read as store documents, the way records kept in preferences are.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "framework/data/FromJson.h"
#include "platform/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  std::string text = fuzz::Text(data, size);
  fuzz::WriteDataFile("prefs.json", text);
  plat::PlayerPrefs::Reload();
  std::vector<std::string> keys = {"", "daily", "missing"};
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
  if (doc.is_object())
    for (const auto& [k, v] : doc.items()) keys.push_back(k);
  for (const std::string& k : keys) {
    (void)plat::PlayerPrefs::HasKey(k);
    (void)plat::PlayerPrefs::GetInt(k, 1);
    (void)plat::PlayerPrefs::GetFloat(k, 1);
    std::string s = plat::PlayerPrefs::GetString(k, "d");
    if (!k.empty() && plat::PlayerPrefs::HasKey(k)) (void)FromJson::LoadAsJsonDataFromResources(k, false, true);
  }
  // A damaged input is kept aside; clear it so that the kept copies do not pile up over the run.
  const std::filesystem::path prefs = plat::PlayerPrefs::FilePath();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(prefs.parent_path(), ec))
    if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) std::filesystem::remove_all(e.path(), ec);
  return 0;
}
