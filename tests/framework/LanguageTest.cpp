// Language choice at start, text look-up, change announcements, the text and image components, and the
// shipped language table itself.
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "framework/data/LvlNamesList.h"
#include "framework/events/EventBroader.h"
#include "framework/language/LanguageChecker.h"
#include "framework/language/LanguageManager.h"
#include "framework/language/OrvLanguage.h"
#include "framework/language/OrvLanguageComponent.h"
#include "framework/language/OrvLanguageImage.h"
#include "platform/DeviceLanguage.h"
#include "platform/Files.h"
#include "platform/Scene.h"
#include "platform/ui/UIDraw.h"
#include "tests/framework/PrefsFixture.h"

using plat::SystemLanguage;

namespace {
// The underscore keeps the fixture apart from the row type Language, which the table test uses.
class Language_ : public PrefsFixture {};

// Restores one environment variable when the test ends.
class EnvGuard {
 public:
  // Only the pointer to the name is kept, so pass a literal or something that outlives the guard.
  // The value is copied, because a later setenv may invalidate what getenv returned.
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvGuard() {
    // A variable that was unset is removed again and not set to "", because the two states differ
    // for other readers of the environment.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};
}  // namespace

TEST(DeviceLanguage, LocaleNamesToLanguages) {
  // Each row goes from locale name to system language to table column. The script part beats the
  // region: zh_HK is traditional, but zh_Hans_HK is simplified. What follows "." or "@" does not
  // change the language. French is recognised but has no column of its own, so it ends up as EN.
  struct Case {
    const char* locale;
    SystemLanguage system;
    LanguageType table;
  } cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, LanguageType::CN},
      {"zh_SG", SystemLanguage::ChineseSimplified, LanguageType::CN},
      {"zh", SystemLanguage::Chinese, LanguageType::CN},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, LanguageType::HANT},
      {"zh_HK.Big5-HKSCS", SystemLanguage::ChineseTraditional, LanguageType::HANT},
      {"zh-Hant", SystemLanguage::ChineseTraditional, LanguageType::HANT},
      {"zh_Hans_HK", SystemLanguage::ChineseSimplified, LanguageType::CN},
      {"ja_JP.UTF-8", SystemLanguage::Japanese, LanguageType::JPN},
      {"ko_KR", SystemLanguage::Korean, LanguageType::KOR},
      {"nl_BE@euro", SystemLanguage::Dutch, LanguageType::HL},
      {"ru_RU.KOI8-R", SystemLanguage::Russian, LanguageType::RUS},
      {"ar_EG", SystemLanguage::Arabic, LanguageType::ALB},
      {"vi_VN", SystemLanguage::Vietnamese, LanguageType::YN},
      {"pt_BR.UTF-8", SystemLanguage::Portuguese, LanguageType::PTY},
      {"fr_FR.UTF-8", SystemLanguage::French, LanguageType::EN},
      {"tl_PH", SystemLanguage::Other, LanguageType::EN},
      {"C", SystemLanguage::English, LanguageType::EN},
      {"POSIX", SystemLanguage::English, LanguageType::EN},
      {"", SystemLanguage::Unknown, LanguageType::EN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::DeviceLanguage::FromLocale(c.locale), c.system) << c.locale;
    // The override makes the checker see this row's locale as the device's, and Init has to run
    // again because lt is only worked out there.
    plat::DeviceLanguage::SetOverride(c.locale);
    LanguageChecker::inst().Init();
    EXPECT_EQ(LanguageChecker::inst().lt, c.table) << c.locale;
  }
  // An override of detection wins over the device.
  LanguageChecker::inst().GetLanguageType = [] { return LanguageType::KOR; };
  LanguageChecker::inst().Init();
  EXPECT_EQ(LanguageChecker::inst().lt, LanguageType::KOR);
  // This test has no fixture to clean up after it, so the detection hook and the locale override
  // are both taken back by hand; they live in shared state and would decide the language of later
  // tests.
  LanguageChecker::inst().GetLanguageType = {};
  plat::DeviceLanguage::SetOverride(std::nullopt);
}

TEST(DeviceLanguage, EnvironmentOrder) {
  // The guards put the variables back when they leave scope, even after a failed check.
  EnvGuard all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
  // An override left in place would hide the environment that this test is about.
  plat::DeviceLanguage::SetOverride(std::nullopt);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // The variables are set from weakest to strongest, so each new one has to win over those already
  // set: LANG, then LC_MESSAGES, then LC_ALL.
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(plat::DeviceLanguage::systemLanguage(), SystemLanguage::Russian);
  setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
  EXPECT_EQ(plat::DeviceLanguage::systemLanguage(), SystemLanguage::Japanese);
  setenv("LC_ALL", "", 1);  // set but empty: skipped
  EXPECT_EQ(plat::DeviceLanguage::LocaleName(), "ja_JP.UTF-8");
  setenv("LC_ALL", "zh_TW.UTF-8", 1);
  EXPECT_EQ(plat::DeviceLanguage::systemLanguage(), SystemLanguage::ChineseTraditional);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  unsetenv("LANG");
  // With no variable set the name is empty, which FromLocale maps to Unknown and the checker then
  // to EN.
  EXPECT_EQ(plat::DeviceLanguage::LocaleName(), "");
}

TEST_F(Language_, PlayersChoiceWinsOverTheDeviceOnLaterStarts) {
  LanguageManager& lm = LanguageManager::inst();
  Restart("zh_TW.UTF-8");
  EXPECT_EQ(lm.languageType(), LanguageType::HANT) << "first start follows the device";
  EXPECT_EQ(lm.GetTxt("是"), "是");
  EXPECT_FALSE(plat::PlayerPrefs::HasKey("_languageType")) << "detection alone stores nothing";

  // Assigning a language is what counts as the player's choice: it stores both the code, 1 for EN,
  // and the flag that a choice was made.
  lm.languageType(LanguageType::EN);
  EXPECT_EQ(plat::PlayerPrefs::GetInt("_languageType", -1), 1);
  EXPECT_EQ(plat::PlayerPrefs::GetInt("_language_changeed", 0), 1);

  // None of these devices would lead to a stored choice of EN by itself, and two of them would
  // show another language, so the stored code must be what decides.
  for (const char* device : {"zh_TW.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8"}) {
    Restart(device);
    EXPECT_EQ(lm.languageType(), LanguageType::EN) << device;
    EXPECT_EQ(lm.GetTxt("是"), "Yes");
  }

  // A stored code outside the table is no choice: the device decides.
  plat::PlayerPrefs::SetInt("_languageType", 99999);
  Restart("ja_JP.UTF-8");
  ASSERT_EQ(plat::PlayerPrefs::GetInt("_languageType", 0), 99999) << "kept as stored";
  EXPECT_EQ(lm.languageType(), LanguageType::JPN);

  // Without CanChangeWhenUseSystem the device decides every time.
  plat::PlayerPrefs::Reload();
  ResetLanguage("ja_JP.UTF-8");
  // Set between ResetLanguage and Init, because Init is the step that takes it into account.
  lm.CanChangeWhenUseSystem = false;
  lm.Init();
  EXPECT_EQ(lm.languageType(), LanguageType::JPN);
  EXPECT_EQ(lm.GetTxt("否"), "いいえ");
}

TEST_F(Language_, FrenchDeviceStartsInEnglish) {
  Restart("fr_FR.UTF-8");
  // French has no column, so the manager must settle on EN and really show English text, not the
  // Chinese key.
  EXPECT_EQ(LanguageManager::inst().languageType(), LanguageType::EN);
  EXPECT_EQ(LanguageManager::inst().GetTxt("游戏结束"), "Game over");
}

TEST_F(Language_, WithoutDeviceLanguageTheStoredOrShippedDefaultDecides) {
  LanguageManager& lm = LanguageManager::inst();
  UseTempResources();  // "languageSet" is read from the resources folder at Init
  ResetLanguage("ja_JP");
  // Turned off again after each ResetLanguage and before Init, so that the ja_JP device has no say
  // in any of the three starts.
  lm.UseSystemLanguage = false;
  lm.Init();
  EXPECT_EQ(lm.languageType(), LanguageType::CN) << "no languageSet resource: 0";

  // The blank and the line break around the number are there to be ignored; 5 is the code of HANT.
  Write(res / "languageSet.txt", " 5\n");
  ResetLanguage("ja_JP");
  lm.UseSystemLanguage = false;
  lm.Init();
  EXPECT_EQ(lm.languageType(), LanguageType::HANT);

  // The resource still says 5, so RUS can only come from this stored 6. Only the code is written
  // here, without the flag that a real choice also stores.
  plat::PlayerPrefs::SetInt("_languageType", 6);
  ResetLanguage("ja_JP");
  lm.UseSystemLanguage = false;
  lm.Init();
  EXPECT_EQ(lm.languageType(), LanguageType::RUS) << "a stored choice beats the shipped default";
}

TEST_F(Language_, LookUpByKeyAndLanguage) {
  LanguageManager& lm = LanguageManager::inst();
  Restart("zh_CN.UTF-8");
  // Three outcomes are mixed here: a filled column gives its text, an unfilled or unknown column
  // gives the English text, and a key without a row gives the key itself. So "是" gives "Yes" for
  // type 42, while "Daily" stays "Daily" in Chinese.
  struct Case {
    const char* key;
    LanguageType type;
    const char* text;
  } cases[] = {
      {"是", LanguageType::CN, "是"},
      {"是", LanguageType::EN, "Yes"},
      {"否", LanguageType::HANT, "否"},
      {"cpLevel3", LanguageType::CN, "困难"},
      {"cpLevel3", LanguageType::EN, "Hard"},
      {"cpLevel3", LanguageType::HANT, "困難"},
      {"cpLevel4", LanguageType::JPN, "マスター"},
      {"游戏结束", LanguageType::KOR, "게임 오버"},
      {"不分胜负", LanguageType::HL, "Gelijkspel"},
      {"闯关失败", LanguageType::RUS, "Уровень не пройден"},
      {"是", LanguageType::ALB, "نعم"},
      {"否", LanguageType::YN, "Không"},
      {"好", LanguageType::PTY, "OK"},
      // Columns the table does not fill show the English text.
      {"是", LanguageType::FLB, "Yes"},
      {"是", LanguageType::YD, "Yes"},
      {"是", static_cast<LanguageType>(42), "Yes"},
      // A key without a row is its own text, in every language.
      {"这不是键", LanguageType::EN, "这不是键"},
      {"Daily", LanguageType::CN, "Daily"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lm.GetTxt(c.key, c.type), c.text) << c.key << " in " << static_cast<int>(c.type);
  EXPECT_EQ(lm.GetTxt("好"), "好") << "the current language";

  // An empty key is answered with an empty text and an error line, not with an exception.
  EXPECT_EQ(lm.GetTxt(""), "");
  EXPECT_TRUE(log.Has(plat::LogType::Error, "string.IsNullOrEmpty (key)"));

  // A replacement look-up answers for keys that have a row only.
  lm.GetTxtLogic = [](const std::string& key, LanguageType t) {
    return key + "#" + std::to_string(static_cast<int>(t));
  };
  EXPECT_EQ(lm.GetTxt("是", LanguageType::KOR), "是#3");
  EXPECT_EQ(lm.GetTxt("没有这一行"), "没有这一行");
}

TEST_F(Language_, LaterRowWithTheSameKeyWinsAndAMissingTableGivesKeys) {
  LanguageManager& lm = LanguageManager::inst();
  Restart("en_GB");
  // The rows are incomplete on purpose: "b" has only English, and the second "a" lacks the Chinese
  // text that the first one has.
  LanguageList rows = LanguageList::FromText(R"({"list":[
      {"key":"a","en":"first","cn":"一"},
      {"key":"b","en":"bee"},
      {"key":"a","en":"second"}]})");
  lm.BuildLanguages(rows.list);
  EXPECT_EQ(lm.GetTxt("a"), "second");
  // If the rows were merged, this would give "一". The later row has no Chinese text, so its
  // English text is shown.
  EXPECT_EQ(lm.GetTxt("a", LanguageType::CN), "second") << "the later row replaces the whole row";
  EXPECT_EQ(lm.GetTxt("b", LanguageType::HANT), "bee");

  // Empty text gives an empty list, and with an empty table each look-up falls back to the key.
  lm.BuildLanguages(LanguageList::FromText("").list);
  EXPECT_EQ(lm.GetTxt("是"), "是");
  // Puts the shipped table back into the singleton for the tests that follow.
  lm.BuildLanguages(LanguageList::inst().list);
}

TEST_F(Language_, ChangeIsStoredRaisedAndAnnounced) {
  LanguageManager& lm = LanguageManager::inst();
  Restart("zh_CN");
  std::vector<std::string> seen;
  // Looking up a text inside the callback proves that the new language is already in force when it
  // is called: "예" is the Korean text.
  lm.OnLanguageChange = [&] { seen.push_back("callback:" + lm.GetTxt("是")); };
  int owner = 0;
  EventBroader::inst().AddEvent(LanguageManager::OnLanguageChangeKey, &owner, [&](const std::any& p) {
    seen.push_back(std::string("event:") + (p.has_value() ? "payload" : "none"));
  });
  lm.languageType(LanguageType::KOR);
  // The event callback captures seen by reference, so it is removed while seen still exists.
  EventBroader::inst().RemoveEvent(LanguageManager::OnLanguageChangeKey, &owner);
  // The order is part of the contract: the direct callback first, then the event, which carries no
  // payload.
  EXPECT_EQ(seen, (std::vector<std::string>{"callback:예", "event:none"}));
  EXPECT_EQ(lm.languageType(), LanguageType::KOR);
}

TEST_F(Language_, TextComponentsFollowEveryChangeUntilDestroyed) {
  LanguageManager& lm = LanguageManager::inst();
  Restart("en_US");
  EventBroader& eb = EventBroader::inst();
  // The broadcaster is shared by the whole process, so listeners are counted relative to this
  // value.
  const int listenersBefore = eb.CountOf(LanguageManager::OnLanguageChangeKey);

  // The text on its own object is found; another object's text can be named instead.
  plat::GameObject* a = plat::GameObject::Create("a");
  a->SetActive(false);  // fields are filled before the component wakes, as a template does
  auto* textA = a->AddComponent<plat::Text>();
  a->AddComponent<OrvLanguageComponent>()->key = "游戏结束";
  // Activation wakes the component with its key already filled in; that is when it finds the Text
  // on its own object, registers for changes and shows the first text.
  a->SetActive(true);
  plat::GameObject* b = plat::GameObject::Create("b");
  plat::GameObject* label = plat::GameObject::Create("label", b);
  auto* textB = label->AddComponent<plat::Text>();
  // This object has no Text of its own, so the component depends on the txt set below.
  plat::GameObject* holder = plat::GameObject::Create("holder", b);
  holder->SetActive(false);
  auto* compB = holder->AddComponent<OrvLanguageComponent>();
  compB->key = "cpLevel1";
  compB->txt = textB;
  holder->SetActive(true);
  EXPECT_EQ(textA->text(), "Game over");
  EXPECT_EQ(textB->text(), "Easy");
  EXPECT_EQ(eb.CountOf(LanguageManager::OnLanguageChangeKey), listenersBefore + 2);

  lm.languageType(LanguageType::HANT);
  EXPECT_EQ(textA->text(), "遊戲結束");
  EXPECT_EQ(textB->text(), "簡單");

  // Destroying b takes its child holder along, and with it the component's listener, so the count
  // drops from 2 above the starting value to 1. The engine step comes before the count is read.
  plat::GameObject::Destroy(b);
  plat::Engine::inst().Step(0.016f);
  EXPECT_EQ(eb.CountOf(LanguageManager::OnLanguageChangeKey), listenersBefore + 1);
  // The broadcaster must no longer reach the destroyed component. Its text cannot be read any
  // more, so the check is that a is still updated and that no error was logged.
  lm.languageType(LanguageType::CN);
  EXPECT_EQ(textA->text(), "游戏结束");
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Language_, ImageComponentShowsThePictureNamedForTheKey) {
  Restart("en_US");
  // Takes the renderer's place: one picture is known with 300 by 120, and a size of 0 by 0 stands
  // for a picture that does not exist.
  plat::SetPictureSizeFunction([](const std::string& path) {
    return path == "Sprite/title_en" ? plat::Vec2{300, 120} : plat::Vec2{0, 0};
  });
  // The hook reads the current language at each call, so the same key gives "Sprite/title_en" or
  // "Sprite/title_cn".
  OrvLanguageImage::GetSpriteName = [](const std::string& key) {
    return "Sprite/" + key + (LanguageManager::inst().languageType() == LanguageType::EN ? "_en" : "_cn");
  };
  plat::GameObject* go = plat::GameObject::Create("title");
  auto* img = go->AddComponent<plat::Image>();
  img->sprite = "Sprite/placeholder";
  auto* comp = go->AddComponent<OrvLanguageImage>();
  comp->key = "title";
  // The key was set after the component had been added to the object, so the picture is applied by
  // this explicit call.
  comp->Agree();
  EXPECT_EQ(img->sprite, "Sprite/title_en");
  // The object takes the size of the picture, so images of different widths per language are not
  // stretched.
  EXPECT_FLOAT_EQ(go->transform().rectSize().x, 300);
  EXPECT_FLOAT_EQ(go->transform().rectSize().y, 120);

  // The name becomes "Sprite/title_cn", for which the size function returns 0 by 0, so the earlier
  // sprite must stay.
  LanguageManager::inst().languageType(LanguageType::CN);
  EXPECT_EQ(img->sprite, "Sprite/title_en") << "a picture the renderer does not know leaves the image as it was";

  // Both hooks are global and would otherwise go on answering in later tests.
  OrvLanguageImage::GetSpriteName = {};
  plat::SetPictureSizeFunction({});
}

TEST_F(Language_, LanguageTitlesAreShownInTheirOwnLanguage) {
  // Korean is current here, yet the titles must come out the same: a player has to recognise a
  // language without reading the current one.
  Restart("ko_KR");
  EXPECT_EQ(LanguageManager::inst().GetLanguageTitle(), (std::vector<std::string>{"English", "简体中文", "繁體中文"}));
  EXPECT_EQ(LanguageManager::inst().GetLanguageTitleArray().size(), 3u);
}

// The shipped table: every key the game asks for is there and translated into the three main languages,
// and every text keeps the placeholders its caller fills.
TEST_F(Language_, ShippedTableHasEveryKeyTheGameUses) {
  // A key without a row is shown as it stands and causes no error at run time, so a forgotten text
  // is caught only by listing the keys here.
  const std::vector<std::string> required = {
      "是", "否", "好", "score", "continue", "Endless", "重新开始", "已经没有次数了，需要重新闯关吗?", "闯关失败",
      "该难度还没解锁", "蓝方胜", "红方胜", "不分胜负", "生命已用完，观看广告可以增加一次生命", "游戏结束", "每日一题",
      "查看道具使用次數已用完", "是否重新闯关?", "是否要退出游戏回到主界面", "恭喜!闯关成功", "分享标题", "分享内容",
      "sodukuWindowTxt12", "sodukuWindowTxt13", "sodukuWindowTxt14", "cpWindowTxt1", "cpLevel1", "cpLevel2", "cpLevel3",
      "cpLevel4", "English", "CN", "HANT",
      // asked for by the screens
      "回到主界面", "该关卡还没解锁", "没有找到关卡信息", "数方块", "混合运算", "重量比较", "大小排序", "找规律",
      "巧算24", "计时模式", "无尽模式", "练习模式", "双人模式", "Easy", "Normal", "Hard", "Master"};
  // The pointers lead into the shared list and hold only as long as that list is not changed.
  std::map<std::string, const Language*> byKey;
  std::set<std::string> duplicates;
  for (const Language& row : LanguageList::inst().list)
    if (!byKey.emplace(row.key, &row).second) duplicates.insert(row.key);
  // The streamed part is evaluated only when the check fails, so begin() is not dereferenced on an
  // empty set. The same holds for empty.front() further down.
  EXPECT_TRUE(duplicates.empty()) << *duplicates.begin();
  for (const std::string& key : required) {
    // ASSERT stops the test here, because operator[] below would insert a null pointer for an
    // absent key and then follow it.
    ASSERT_TRUE(byKey.count(key)) << key;
    const Language& row = *byKey[key];
    EXPECT_FALSE(row.cn.empty() || row.en.empty() || row.HANT.empty()) << key;
  }
  // Every row is filled in every shipped column: an empty or missing column would show the English text
  // to a player who chose another language. Each translation keeps the placeholders its caller fills and
  // the line breaks of the English text.
  const LanguageType filled[] = {LanguageType::CN,  LanguageType::EN, LanguageType::HANT, LanguageType::JPN,
                                 LanguageType::KOR, LanguageType::HL, LanguageType::RUS,  LanguageType::ALB,
                                 LanguageType::YN,  LanguageType::PTY};
  // Matches a pair of braces with word characters or nothing between them, such as {0}, {name} or
  // {}.
  const std::regex placeholder(R"(\{\w*\})");
  auto placeholders = [&](const std::string& text) {
    // A multiset ignores the order, which a translation may change, but counts repeats: a text
    // with {0} twice must keep both.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  };
  std::vector<std::string> empty;
  for (const Language& row : LanguageList::inst().list) {
    // The English text is the reference for the whole row, so a placeholder lost there makes the
    // other columns fail.
    const auto wanted = placeholders(row.en);
    const auto breaks = std::count(row.en.begin(), row.en.end(), '\n');
    for (LanguageType t : filled) {
      const std::string& text = row.Column(t);
      const std::string where = row.key + " column " + std::to_string(static_cast<int>(t));
      if (text.empty()) {
        // Empty texts are collected and reported once with their number. The rest is skipped,
        // since comparing an empty text would only repeat the same finding.
        empty.push_back(where);
        continue;
      }
      EXPECT_EQ(placeholders(text), wanted) << where;
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), breaks) << where;
    }
  }
  EXPECT_TRUE(empty.empty()) << empty.size() << " empty texts, first: " << empty.front();
  // A chapter name shown through the table again (the game title does this) stays the same text.
  LanguageManager& lm = LanguageManager::inst();
  Restart("en_US");
  for (LanguageType t : filled)
    for (const char* key : {"cpLevel1", "cpLevel2", "cpLevel3", "cpLevel4"}) {
      const std::string name = lm.GetTxt(key, t);
      // The name returned for a level is used as a key itself. Without a row of that name it comes
      // back unchanged, but "Easy" or "Hard" have rows of their own, and those must give the same
      // text in that language.
      EXPECT_EQ(lm.GetTxt(name, t), name) << key << " in " << static_cast<int>(t);
    }
}

TEST(LanguageTables, ReducedVariantAndLevelNamesReadTheirMembers) {
  // This is the LanguageList in Orv::Language, a separate type from the one used above.
  auto reduced = Orv::Language::LanguageList::FromText(R"({"list":[{"key":"是","cn":"是","en":"Yes","HANT":"是"}]})");
  ASSERT_EQ(reduced.list.size(), 1u);
  EXPECT_EQ(reduced.list[0].en, "Yes");
  // The column is spelled "hant" here but "HANT" in the language table. The second row leaves out
  // the id, which then reads as 0 and looks the same as a real id of 0.
  auto names = LvlNamesList::FromText(R"({"list":[{"id":3,"cn":"三","hant":"三","en":"Three"},{"en":"no id"}]})");
  ASSERT_EQ(names.list.size(), 2u);
  EXPECT_EQ(names.list[0].id, 3);
  EXPECT_EQ(names.list[1].id, 0);
  EXPECT_EQ(names.list[1].en, "no id");
  // Empty text counts as a table without rows, not as a parse failure that the caller has to
  // handle.
  EXPECT_TRUE(LvlNamesList::FromText("").list.empty());
}
