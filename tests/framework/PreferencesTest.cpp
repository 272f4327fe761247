// The player's switches (sound, music, vibration, night mode), money, the settings file and the parameter
// table look-up.
#include <chrono>
#include <climits>
#include <thread>

#include <gtest/gtest.h>

#include "framework/data/TableParamSetting.h"
#include "framework/events/EventBroader.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventKey.h"
#include "framework/settings/ColorList.h"
#include "framework/settings/MoneyManager.h"
#include "framework/settings/NightModeComponent.h"
#include "framework/settings/NightModeMgr.h"
#include "framework/settings/NightModeTool.h"
#include "framework/settings/SettingManager.h"
#include "framework/settings/ShakeManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerExtends.h"
#include "platform/Device.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ToneWav.h"
#include "platform/ui/Template.h"
#include "tests/framework/PrefsFixture.h"

namespace {
// Puts the product name in front of the suffix, as the stored switches do, so a test can read or
// plant a raw value without going through the manager that owns it.
std::string Key(const std::string& suffix) { return plat::Application::productName() + suffix; }

class Prefs : public PrefsFixture {};

// Resources are a temporary folder here, so a clip exists only if the test wrote it with Clip; any
// other sound counts as missing.
class Sound : public PrefsFixture {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already chosen in the environment. The variable is set
    // ahead of the base set-up so it is in place before anything from there on opens the audio
    // output.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; the dummy device still keeps time
    PrefsFixture::SetUp();
    UseTempResources();
  }
  // A short tone at the audio resource path ("sound/0").
  void Clip(const std::string& resourcePath, float seconds) {
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but
    // carries on.
    plat::audio::ToneParams p;
    p.duration = seconds;
    ASSERT_TRUE(plat::audio::WriteToneWav((res / (resourcePath + ".wav")).string(), p));
  }
  // Polls every 10 ms for at most 200 rounds, so it gives up with false after roughly two seconds.
  // Empty entries count as quiet, and an empty list returns true at once.
  static bool WaitUntilQuiet(const std::vector<plat::Ref<AudioSource>>& sources) {
    for (int i = 0; i < 200; ++i) {
      bool any = false;
      for (const auto& s : sources) any = any || (s && s->isPlaying());
      if (!any) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};
}  // namespace

TEST_F(Sound, FreshInstallHasEverythingOnButNightMode) {
  SoundManager* sm = SoundManager::inst();
  // The argument chooses between one shared switch (true) and separate switches for effects and
  // music (false).
  sm->Init(false);
  ShakeManager::inst().Init();
  EXPECT_TRUE(sm->IsOpenSe());
  EXPECT_TRUE(sm->IsOpenBGM());
  EXPECT_TRUE(ShakeManager::inst().IsOpenShake());
  EXPECT_FALSE(NightModeMgr::inst().IsOpen());
  ASSERT_TRUE(sm->bgm);
  EXPECT_TRUE(sm->bgm->loop);
  // The music source sits on the manager's own object, which is kept across scene loads, so music
  // is not tied to a single scene.
  EXPECT_EQ(sm->bgm->gameObject(), sm->gameObject());
  EXPECT_TRUE(sm->gameObject()->dontDestroyOnLoad);

  // Any stored value other than 1 reads as off.
  plat::PlayerPrefs::SetInt(Key("_IsOpenSe"), 2);
  plat::PlayerPrefs::SetInt(Key("_IsOpenBGM"), 0);
  plat::PlayerPrefs::SetInt(Key("_IsOpenShake"), -1);
  plat::PlayerPrefs::SetInt(Key("_IsOpenNight"), 1);
  // The values above were written straight to the preferences, so Init has to run again to bring
  // them into the managers.
  sm->Init(false);
  ShakeManager::inst().Init();
  // Night mode reads its stored value on the first IsOpen() after isInit is cleared; no Init call
  // is needed here.
  NightModeMgr::inst().isInit = false;
  EXPECT_FALSE(sm->IsOpenSe());
  EXPECT_FALSE(sm->IsOpenBGM());
  EXPECT_FALSE(ShakeManager::inst().IsOpenShake());
  EXPECT_TRUE(NightModeMgr::inst().IsOpen());
  EXPECT_EQ(sm->gameObject()->GetComponents<AudioSource>().size(), 1u) << "Init reuses the music source";
}

TEST_F(Sound, OneSwitchGovernsEffectsAndMusic) {
  // The clip for Click1 does exist, so the empty source list further down is due to the switch and
  // not to a missing file.
  Clip("sound/0", 0.05f);
  SoundManager* sm = SoundManager::inst();
  sm->Init(true);
  sm->IsOpenBGM(false);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(plat::PlayerPrefs::GetInt(Key("_IsOpenSe"), -1), 0);
  EXPECT_FALSE(plat::PlayerPrefs::HasKey(Key("_IsOpenBGM")));
  EXPECT_FALSE(sm->IsOpenSe());
  EXPECT_FALSE(sm->IsOpenBGM());
  sm->PlaySe(SoundClassify::SeType::Click1);
  EXPECT_TRUE(sm->ses.empty()) << "effects are silenced too";

  // Two switches: music alone.
  sm->Init(false);
  // The shared switch has just stored effects as off, so they are turned on again before music
  // alone is switched off.
  sm->IsOpenSe(true);
  sm->IsOpenBGM(false);
  EXPECT_EQ(plat::PlayerPrefs::GetInt(Key("_IsOpenBGM"), -1), 0);
  EXPECT_TRUE(sm->IsOpenSe());
  EXPECT_FALSE(sm->IsOpenBGM());
}

TEST_F(Sound, EffectSourcesGrowOnDemandAndAreReused) {
  if (!plat::audio::AudioSystem::inst().IsOpen()) GTEST_SKIP() << "no audio output at all, not even the dummy one";
  // The clips must outlast the three calls below. If the first one ended early its source would be
  // reused and the count would stay under 3.
  Clip("sound/0", 0.06f);
  Clip("sound/1", 0.06f);
  SoundManager* sm = SoundManager::inst();
  sm->Init(false);
  sm->PlaySe(SoundClassify::SeType::Click1);
  sm->PlaySe(SoundClassify::SeType::Click2);
  sm->PlaySe("sound/0");
  ASSERT_EQ(sm->ses.size(), 3u);
  for (const auto& s : sm->ses) EXPECT_TRUE(s->isPlaying());
  // Sources are kept in the order they were added, so the second one holds the clip of Click2,
  // "sound/1".
  EXPECT_EQ(sm->ses[1]->clip->path, (res / "sound/1.wav").string());

  ASSERT_TRUE(WaitUntilQuiet(sm->ses));
  // Click2 played on source 1 before but now lands on source 0: the first idle source is taken,
  // whatever clip it held.
  sm->PlaySe(SoundClassify::SeType::Click2);
  EXPECT_EQ(sm->ses.size(), 3u) << "a finished source is reused";
  EXPECT_TRUE(sm->ses[0]->isPlaying());
  EXPECT_FALSE(sm->ses[1]->isPlaying());

  // A missing clip plays nothing and adds no source.
  sm->PlaySe(SoundClassify::SeType::Win);
  sm->PlaySe("sound/none");
  sm->PlaySe(std::shared_ptr<AudioClip>());
  EXPECT_EQ(sm->ses.size(), 3u);
}

TEST_F(Sound, MusicFollowsItsSwitchAndRemembersTheLastType) {
  if (!plat::audio::AudioSystem::inst().IsOpen()) GTEST_SKIP() << "no audio output at all, not even the dummy one";
  // File numbers start at zero while the type names start at one, so BGM2 plays "sound/bgm1".
  Clip("sound/bgm1", 0.5f);
  SoundManager* sm = SoundManager::inst();
  sm->Init(false);
  sm->IsOpenBGM(false);
  sm->PlayBgm(SoundClassify::BGMType::BGM2);
  EXPECT_FALSE(sm->bgm->isPlaying()) << "switched off: the type is only remembered";
  EXPECT_EQ(sm->type(), SoundClassify::BGMType::BGM2);

  sm->IsOpenBGM(true);
  EXPECT_TRUE(sm->bgm->isPlaying()) << "switching on starts the music last asked for";
  EXPECT_EQ(plat::audio::AudioSystem::inst().MusicPath(), (res / "sound/bgm1.wav").string());
  sm->StopBgm();
  EXPECT_FALSE(sm->bgm->isPlaying());
  // StopBgm leaves the remembered type alone, which is what lets PlayBgmPrev start the same music
  // again.
  sm->PlayBgmPrev();
  EXPECT_TRUE(sm->bgm->isPlaying());

  // With one switch the effects switch starts and stops the music.
  sm->Init(true);
  sm->IsOpenSe(false);
  EXPECT_FALSE(sm->bgm->isPlaying());
  sm->PlayBgm(SoundClassify::BGMType::BGM1);  // no clip for bgm0
  EXPECT_FALSE(sm->bgm->isPlaying());
  // The type asked for while switched off was BGM1, so switching on looks for its clip and finds
  // none, rather than falling back to BGM2.
  sm->IsOpenSe(true);
  EXPECT_FALSE(sm->bgm->isPlaying()) << "a missing music clip plays nothing";
}

TEST_F(Prefs, PluginSoundsNeedThePlugin) {
  SoundManagerExtends& ext = SoundManagerExtends::inst();
  ext.soundIds.clear();
  // The object is shared by the whole process, so ids and plugin are emptied first. With no
  // plugin, loading and playing each log one error.
  ext.plugin = {};
  ext.ReloadSound("pop");
  ext.PlaySound("pop", 1);
  EXPECT_EQ(log.Of(plat::LogType::Error),
            (std::vector<std::string>{"找不到对应音频,soundName=pop", "找不到对应音频,soundName=pop"}));

  std::vector<std::string> calls;
  ext.plugin.loadSound = [&](const std::string& f) {
    calls.push_back("load " + f);
    return 7;
  };
  ext.plugin.playSound = [&](int id, float v) { calls.push_back("play " + std::to_string(id)); };
  ext.ReloadSound("pop");
  // The id 7 from the first load is kept under "pop", so this second call does not reach the
  // plugin. PlaySound then passes that id instead of the name.
  ext.ReloadSound("pop");
  ext.PlaySound("pop", 0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"load pop.mp3", "play 7"}));
  // The plugin functions hold references to the local list of calls, so they must be dropped
  // before the test returns.
  ext.plugin = {};
  ext.soundIds.clear();
}

TEST_F(Prefs, ShakeVibratesOnlyWhenSwitchedOn) {
  ShakeManager& sh = ShakeManager::inst();
  sh.Init();
  // The counter is shared by the process; resetting it makes the 1 below mean this test's single
  // shake.
  plat::Device::ResetVibrateCount();
  sh.Shake();
  EXPECT_EQ(plat::Device::VibrateCount(), 1);
  EXPECT_GT(plat::Device::LastVibrateMilliseconds(), 0);
  sh.IsOpenShake(false);
  EXPECT_EQ(plat::PlayerPrefs::GetInt(Key("_IsOpenShake"), -1), 0);
  sh.Shake();
  EXPECT_EQ(plat::Device::VibrateCount(), 1);
  sh.Init();
  EXPECT_FALSE(sh.IsOpenShake()) << "the switch survives a restart";
  // The fixture does not reset this manager, so the switch is left on for tests that run later in
  // the same process.
  sh.IsOpenShake(true);
}

TEST_F(Prefs, NightModeSwitchIsStoredRaisedAndAnnounced) {
  NightModeMgr& nm = NightModeMgr::inst();
  std::vector<std::string> seen;
  nm.OnSwitch = [&](bool on) { seen.push_back(on ? "callback on" : "callback off"); };
  // Only the address matters: it identifies the listener when RemoveEvent is called.
  int owner = 0;
  EventBroader::inst().AddEvent(NightModeMgr::OnSwitchEventKey, &owner, [&](const std::any& p) {
    seen.push_back(std::any_cast<bool>(p) ? "event on" : "event off");
  });
  nm.IsOpen(true);
  nm.IsOpen(false);
  EventBroader::inst().RemoveEvent(NightModeMgr::OnSwitchEventKey, &owner);
  // For each switch the callback runs first and the event follows, with the new state passed to
  // both.
  EXPECT_EQ(seen, (std::vector<std::string>{"callback on", "event on", "callback off", "event off"}));
  EXPECT_EQ(plat::PlayerPrefs::GetInt(Key("_IsOpenNight"), -1), 0);
}

TEST_F(Prefs, NightModeComponentRecoloursOrSwapsObjects) {
  // Colour mode on the graphic of its own object; the day and night objects are hidden.
  plat::GameObject* panel = plat::GameObject::Create("panel");
  // The object stays inactive while it is put together, so the component starts with its fields
  // already set.
  panel->SetActive(false);
  auto* bg = panel->AddComponent<plat::Image>();
  plat::GameObject* sun = plat::GameObject::Create("sun", panel);
  plat::GameObject* moon = plat::GameObject::Create("moon", panel);
  auto* colour = panel->AddComponent<NightModeComponent>();
  colour->sun = sun;
  colour->night = moon;
  panel->SetActive(true);
  EXPECT_EQ(bg->color, plat::Color::White());
  EXPECT_FALSE(sun->activeSelf());
  EXPECT_FALSE(moon->activeSelf());

  // Object mode with a graphic set: the graphic's object is hidden and one of the two objects shown.
  plat::GameObject* icon = plat::GameObject::Create("icon");
  icon->SetActive(false);
  plat::GameObject* daySprite = plat::GameObject::Create("day", icon);
  plat::GameObject* nightSprite = plat::GameObject::Create("night", icon);
  plat::GameObject* tint = plat::GameObject::Create("tint", icon);
  auto* objects = icon->AddComponent<NightModeComponent>();
  objects->mode = NightModeComponent::SwitchMode::SceneObject;
  objects->colorGraphic = tint->AddComponent<plat::Image>();
  objects->sun = daySprite;
  objects->night = nightSprite;
  icon->SetActive(true);
  EXPECT_TRUE(daySprite->activeSelf());
  EXPECT_FALSE(nightSprite->activeSelf());
  EXPECT_FALSE(tint->activeSelf());

  NightModeMgr::inst().IsOpen(true);
  // By night the colour mode halves the white to grey and keeps it opaque, while the object mode
  // swaps which of its two objects is shown.
  EXPECT_EQ(bg->color, (plat::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(daySprite->activeSelf());
  EXPECT_TRUE(nightSprite->activeSelf());

  // A component destroyed before the next switch is not refreshed and nothing fails.
  plat::GameObject::Destroy(panel);
  // The engine step lets the destruction take effect before the next switch. Only the icon's
  // listener is then left, hence the count of 1.
  plat::Engine::inst().Step(0.016f);
  NightModeMgr::inst().IsOpen(false);
  EXPECT_TRUE(daySprite->activeSelf());
  EXPECT_EQ(EventBroader::inst().CountOf(NightModeMgr::OnSwitchEventKey), 1);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Prefs, NightOverlayIsAddedOncePerScreen) {
  UseTempResources();
  Write(res / "night.json", R"({"name":"night","components":[{"type":"Image","color":[0,0,0,0.4]}]})");
  // Drops any template read earlier, so the overlay comes from the file just written. The clearing
  // at the end keeps it from later tests.
  plat::Templates::ClearCache();
  plat::GameObject* screen = plat::GameObject::Create("screen");
  EXPECT_NE(NightModeTool::CheckAndAddNight(screen), nullptr);
  // Null here means nothing was added, because the screen already has its overlay; a null screen
  // gives the same answer.
  EXPECT_EQ(NightModeTool::CheckAndAddNight(screen), nullptr);
  EXPECT_EQ(screen->childCount(), 1);
  EXPECT_EQ(screen->GetChild(0)->name(), "night");
  EXPECT_EQ(NightModeTool::CheckAndAddNight(nullptr), nullptr);
  // A new screen object that happens to reuse nothing of the old one gets its own overlay.
  plat::GameObject::Destroy(screen);
  plat::Engine::inst().Step(0.016f);
  plat::GameObject* again = plat::GameObject::Create("screen");
  EXPECT_NE(NightModeTool::CheckAndAddNight(again), nullptr);
  plat::Templates::ClearCache();
}

TEST_F(Prefs, MoneyIsSpentOnlyWhenThereIsEnough) {
  MoneyManager& mm = MoneyManager::inst();
  mm.Init();
  EXPECT_EQ(mm.GetMoney(), 0) << "never stored";
  std::vector<std::vector<int>> announced;
  std::vector<std::pair<int, int>> raised;
  mm.OnMoneyChange = [&](int t, int v) { raised.emplace_back(t, v); };
  int owner = 0;
  EventDispatcher::inst().AddEvent(EventKey::OnMoneyChange, &owner,
                                   [&](const std::any& p) { announced.push_back(std::any_cast<std::vector<int>>(p)); });

  mm.AddMoney(4);
  // A refused payment changes nothing and announces nothing: with 4 in hand, 5 is turned down and
  // 4 remain. Having exactly the price is enough, as the next payment shows.
  EXPECT_FALSE(mm.UseMoney(5, MoneyType::Money1));
  EXPECT_EQ(mm.GetMoney(), 4);
  EXPECT_FALSE(mm.IsEnoughMoney(5));
  mm.AddMoney(1);
  EXPECT_TRUE(mm.IsEnoughMoney(5));
  EXPECT_TRUE(mm.UseMoney(5, MoneyType::Money1));
  EXPECT_EQ(mm.GetMoney(), 0);
  // Each entry is the money type and the signed change, not the new balance: 4 and 1 added, then 5
  // spent as -5.
  EXPECT_EQ(announced, (std::vector<std::vector<int>>{{0, 4}, {0, 1}, {0, -5}}));
  EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{0, 4}, {0, 1}, {0, -5}}));
  EventDispatcher::inst().RemoveEvent(EventKey::OnMoneyChange, &owner);
  // The callback refers to a local list, so it is removed before the test goes on to other
  // amounts.
  mm.OnMoneyChange = {};

  // Saved only by Save, in the integer-table form, and read back by Init.
  mm.AddMoney(7);
  EXPECT_FALSE(plat::PlayerPrefs::HasKey(MoneyManager::CacheName()));
  mm.Save();
  // Type 0 with amount 7, the entry closed by a bar.
  EXPECT_EQ(plat::PlayerPrefs::GetString(MoneyManager::CacheName()), "0,7|");
  // Emptying the memory first proves that the 7 comes from the preferences.
  mm.moneys.clear();
  mm.Init();
  EXPECT_EQ(mm.GetMoney(), 7);

  // Amounts saturate rather than wrap.
  mm.AddMoney(INT_MAX);
  EXPECT_EQ(mm.GetMoney(), INT_MAX);
  EXPECT_TRUE(mm.UseMoney(INT_MAX));
  EXPECT_EQ(mm.GetMoney(), 0);
  mm.moneys.clear();
}

TEST_F(Prefs, SettingsFileFillsTheFieldsAndMissingOneGivesDefaults) {
  UseTempResources();  // the installation data folder is the resources folder
  SettingManager& sm = SettingManager::inst();
  sm.Init();
  EXPECT_EQ(sm.gameChangeStatus, 3);
  EXPECT_FALSE(sm.IsLocal);
  EXPECT_FALSE(sm.IsDebug);
  EXPECT_EQ(sm.ResUpdateURL, "");
  EXPECT_EQ(sm.IpList, std::vector<std::string>{SettingManager::DefaultIp});
  EXPECT_EQ(sm.Ipset, 0);
  EXPECT_EQ(sm.IP, SettingManager::DefaultIp);
  EXPECT_EQ(sm.LogoCount, 5);
  EXPECT_FALSE(sm.IsOpenFps());

  // "Resources/" is not part of the store's file path: the file sits at the folder's top.
  Write(res / "setup.txt",
        R"({"local":1,"debug":1,"res_url":"http://res.example/","ip_list1":"10.0.0.1","other":"x",)"
        R"("ip_list2":"10.0.0.2","ip_list_3":"10.0.0.3","ip_set":2,"logo_count":2,"debug_status":3})");
  // This key has the product name at the end, unlike the switches, so Key does not fit. The value
  // comes from the preferences and not from the settings file.
  plat::PlayerPrefs::SetInt("gameChangeStatus" + plat::Application::productName(), 1);
  sm.Init();
  EXPECT_EQ(sm.gameChangeStatus, 1);
  EXPECT_TRUE(sm.IsLocal);
  EXPECT_TRUE(sm.IsDebug);
  EXPECT_EQ(sm.ResUpdateURL, "http://res.example/");
  // Addresses are gathered in order from keys with or without an underscore before the number, and
  // "other" is left out.
  EXPECT_EQ(sm.IpList, (std::vector<std::string>{"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
  EXPECT_EQ(sm.IP, "10.0.0.2");
  EXPECT_EQ(sm.LogoCount, 2);
  EXPECT_TRUE(sm.IsOpenFps());

  // "ip_set" counts from one and Ipset from zero, never below 0: 3 gives 2, while 0 and -4 both
  // give 0. An index past the list, such as 8 with three addresses, uses the last address but is
  // itself kept. The frame rate shows only with debug on, and for status 1 or 3 but not 2.
  struct Case {
    const char* members;
    int ipset;
    const char* ip;
    bool fps;
  } cases[] = {
      {R"("ip_set":0,"debug":1,"debug_status":1)", 0, "a", true},
      {R"("ip_set":-4,"debug":1,"debug_status":2)", 0, "a", false},
      {R"("ip_set":3,"debug":0,"debug_status":1)", 2, "c", false},
      {R"("ip_set":9)", 8, "c", false},
  };
  for (const Case& c : cases) {
    Write(res / "setup.txt", std::string(R"({"ip_list":"a","ip_list2":"b","ip_list3":"c",)") + c.members + "}");
    sm.Init();
    EXPECT_EQ(sm.Ipset, c.ipset) << c.members;
    EXPECT_EQ(sm.IP, c.ip) << c.members;
    EXPECT_EQ(sm.IsOpenFps(), c.fps) << c.members;
  }
}

TEST_F(Prefs, ShippedParameterTableHasLivesAndTips) {
  TableParamSetting::Inst().Reset();  // read with the shipped folder and an empty data folder
  EXPECT_EQ(SettingManager::GetSettingParamValue("Life"), 3);
  EXPECT_EQ(SettingManager::GetSettingParamValue("Tool_Times"), 3);
  // An unknown name answers 0, so a caller cannot tell it from a parameter whose value is 0.
  EXPECT_EQ(SettingManager::GetSettingParamValue("NoSuchParameter"), 0);
}

TEST_F(Prefs, ColorListAnswersTransparentOutsideTheList) {
  plat::GameObject* go = plat::GameObject::Create("colours");
  auto* cl = go->AddComponent<ColorList>();
  cl->colors = {plat::Color{1, 0, 0, 1}, plat::Color{0, 1, 0, 1}};
  EXPECT_EQ(cl->GetColor(1), (plat::Color{0, 1, 0, 1}));
  // With two colours the valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(cl->GetColor(2), plat::Color::Clear());
  EXPECT_EQ(cl->GetColor(-1), plat::Color::Clear());
}
