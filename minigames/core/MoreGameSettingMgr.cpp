#include "minigames/core/MoreGameSettingMgr.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

void MoreGameSettingMgr::Init() { HasGame = plat::PlayerPrefs::GetInt(Key, 0) == 1; }

void MoreGameSettingMgr::SetData(const std::string& str) {
  if (str.empty()) {
    HasGame = false;
  } else {
    plat::Debug::Log(str);
    // A text that is not an object with an integer "more" reads as off rather than failing the start-up.
    auto j = nlohmann::ordered_json::parse(str, nullptr, false);
    int more = 0;
    if (j.is_object()) {
      auto it = j.find("more");
      if (it != j.end() && it->is_number_integer()) more = it->get<int>();
    } else {
      plat::Debug::LogError("ext: " + str);
    }
    HasGame = more == 1;
  }
  Save();
}

void MoreGameSettingMgr::Save() { plat::PlayerPrefs::SetInt(Key, HasGame ? 1 : 0); }
