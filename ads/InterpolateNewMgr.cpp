/*
 * Loads the promotion table, turns it into appList and reports the end of the load through onInit.
 * Init stores the settings and starts loadNetTable; the text, downloaded or shipped, goes to
 * OnTableResult, which either calls loadNetTable again or finishes with OrderAndFilter. The two
 * share curLoadTimes as their retry counter. Views take copies of the result through GetAppList,
 * which is empty until a load has succeeded.
 */
#include "ads/InterpolateNewMgr.h"

#include <algorithm>

#include "ads/UtilsWebRequest.h"
#include "framework/data/AssetsManager.h"
#include "platform/Log.h"
#include "utils/UtilsEvent.h"

// Each text becomes a directory in TableUrl, so changing one changes the address that is
// requested.
std::string InterpolateNewMgr::PlatformName(AndroidPlatform p) {
  switch (p) {
    case AndroidPlatform::Google: return "Google";
    case AndroidPlatform::HuaWei: return "HuaWei";
    case AndroidPlatform::Vivo: return "Vivo";
    case AndroidPlatform::TapTap: return "TapTap";
    case AndroidPlatform::C360: return "C360";
    case AndroidPlatform::XiaoMi: return "XiaoMi";
    case AndroidPlatform::SamSung: return "SamSung";
    case AndroidPlatform::MeiZu: return "MeiZu";
    case AndroidPlatform::ALi: return "ALi";
    case AndroidPlatform::BaiDu: return "BaiDu";
    case AndroidPlatform::KuAn: return "KuAn";
  }
  return std::to_string(static_cast<int32_t>(p));
}

void InterpolateNewMgr::Init(int32_t appID, std::function<void()> onInitCallback, const std::string& url,
                             AndroidPlatform platform, bool sortByGroup) {
  // The settings must be in place before the load starts, because TableUrl and OrderAndFilter
  // depend on them; with an empty serverUrl the load even runs through to onInit before Init
  // returns.
  appId = appID;
  onInit = std::move(onInitCallback);
  serverUrl = url;
  platformAndroid = platform;
  isSortByGroup = sortByGroup;
  loadNetTable(serverUrl, false);
}

std::string InterpolateNewMgr::TableUrl() const {
  return serverUrl + "table/Android/" + PlatformName(platformAndroid) + "/InterpolateNew.txt";
}

void InterpolateNewMgr::loadNetTable(const std::string& resServer, bool isAutoCall) {
  // A fresh load starts at 0 and each repeat adds one. With maxLoadTimes at 5, that makes one
  // first attempt and five repeats, six in all.
  curLoadTimes = isAutoCall ? curLoadTimes + 1 : 0;
  if (serverUrl.empty()) {
    // No server: the shipped copy of the promotion table stands in for the download (no retries).
    const std::string shipped = AssetsManager::inst().LoadText("table/InterpolateNew");
    // At the limit, OnTableResult ends the load on failure instead of reading the same shipped
    // copy again.
    curLoadTimes = maxLoadTimes;
    OnTableResult(!shipped.empty(), "", shipped, resServer);
    return;
  }
  UtilsWebRequest::Get(TableUrl(), [this, resServer](bool success, const std::string& error,
                                                     std::shared_ptr<plat::net::WebRequest> response) {
    // A missing response is passed on as an empty body.
    OnTableResult(success, error, response ? response->text() : std::string(), resServer);
  });
}

void InterpolateNewMgr::OnTableResult(bool success, const std::string& error, const std::string& body,
                                      const std::string& resServer) {
  std::vector<Row> working;
  if (success) {
    std::string why;
    std::optional<InterpolateNewList> table = InterpolateNewList::Parse(body, &why);
    if (table) {
      ilist = std::make_shared<InterpolateNewList>(std::move(*table));
      // A copy is sorted and filtered, so ilist keeps the document in its own order with all of
      // its parsed rows.
      working = ilist->list;
    } else {
      // A body that is not the table (a portal page, a cut-off file) is retried like a failed download.
      plat::Debug::LogError("InterpolateNew: the downloaded table cannot be read (" + why + ")");
      success = false;
    }
  }
  if (!success) {
    if (curLoadTimes < maxLoadTimes) {
      loadNetTable(resServer, true);
      // appList and onInit wait for the last attempt, so a failure that is retried is not
      // reported.
      return;
    }
    // The web layer has logged the reason; its text may quote the address, so it is not repeated here.
    plat::Debug::LogWarning("InterpolateNew: download failed " + std::to_string(curLoadTimes + 1) +
                            " times; no apps to promote");
  }
  // After a final failure working is empty, so a list from an earlier load is replaced by an empty
  // one.
  appList = OrderAndFilter(std::move(working), appId, isSortByGroup);
  UtilsEvent::Excute(onInit);
}

std::vector<InterpolateNewMgr::Row> InterpolateNewMgr::OrderAndFilter(std::vector<Row> rows, int32_t appId,
                                                                      bool isSortByGroup) {
  // Stable, so equal weights keep their table order (any order would do; this one is reproducible).
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.weight < b.weight; });
  if (isSortByGroup) {
    int32_t group = -1;
    // Searched from the end, so among rows with the same id the last in weight order decides.
    // Without a row for this app, group stays -1 and only rows carrying -1 count as family.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
      if (it->id == appId) {
        group = it->group;
        break;
      }
    std::vector<Row> family, rest;
    // Walking backwards reverses the family, while the rest keeps weight order: for A (group 1), B
    // (group 2), C (group 1) and an app of group 1, the result is C, A, B.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
      if (it->group == group) family.push_back(*it);
    for (const Row& r : rows)
      if (r.group != group) rest.push_back(r);
    family.insert(family.end(), rest.begin(), rest.end());
    rows = std::move(family);
  }
  // Filtering comes last, so this app's own row can still supply the group even when it excludes
  // itself.
  std::erase_if(rows, [appId](const Row& r) { return r.IsFilteredIn(appId); });
  return rows;
}

std::vector<InterpolateNewMgr::Row> InterpolateNewMgr::GetAppList(int32_t pos) const {
  if (pos == 0) return appList;
  std::vector<Row> out;
  for (const Row& r : appList)
    if (r.HasPos(pos)) out.push_back(r);
  return out;
}
