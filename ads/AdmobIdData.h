// Ad unit identifiers of one platform (AdmobIdData) and of both platforms (AdmobIds).
#pragma once

#include <string>

struct AdmobIdData {
  std::string appId;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardId;
};

struct AdmobIds {
  AdmobIdData android;
  AdmobIdData ios;
};
