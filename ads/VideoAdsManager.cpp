/*
 * Stands in for a video-ad network on a platform without one: the adapter is created lazily and
 * takes its ids from a resource, but waking it or asking for an ad only logs.
 */
#include "ads/VideoAdsManager.h"

#include "framework/data/UtilsTableData.h"
#include "platform/Log.h"
#include "platform/Resources.h"

VideoAdsManager* VideoAdsManager::inst() {
  static plat::Ref<VideoAdsManager> held;
  if (VideoAdsManager* v = held.get()) return v;
  plat::GameObject* go = plat::GameObject::Create("VideoAdsManager");
  go->dontDestroyOnLoad = true;
  VideoAdsManager* v = go->AddComponent<VideoAdsManager>();
  held.Reset(v);
  // Both ids are needed: {12, 34} gives "12" for iOS and "34" for Android, while a missing
  // resource or a single id leaves both strings empty.
  std::vector<int> ids = UtilsTableData::GetIntListFromString(plat::Resources::LoadText("absSetting").value_or(""));
  if (ids.size() > 1) {
    v->iosGameID = std::to_string(ids[0]);
    v->androidGameID = std::to_string(ids[1]);
  }
  return v;
}

void VideoAdsManager::Awake() {
  plat::Debug::LogWarning("Video Ads is not supported under the current build platform.");
}

void VideoAdsManager::ShowAd(const std::string&, Callback, Callback, Callback, Callback) {
  plat::Debug::LogError("Failed to show ad. Video Ads is not supported under the current build platform.");
}
