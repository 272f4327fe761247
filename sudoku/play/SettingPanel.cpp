/*
 * Switches sound, vibration, the counting pad and number-first input, sets the language and opens
 * the about, mail and more-games pages. DoInit binds the children by path; Init then sets the
 * handlers and fills the drop-down, and inst sees that it runs once per panel. The panel keeps no
 * copy of the switches: a handler flips the setting at its owner, and RefreshMarks reads all four
 * back.
 */
#include "sudoku/play/SettingPanel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "framework/language/LanguageManager.h"
#include "framework/settings/ShakeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Application.h"
#include "platform/DeviceServices.h"
#include "sudoku/play/AboutPanel.h"
#include "sudoku/play/MoreGameWindow.h"
#include "sudoku/play/SudokuWindow.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/UIBind.h"
#include "ui/windows/WindowTransform.h"

PLAT_REGISTER_COMPONENT(SettingPanel);

// Init needs the references that DoInit binds. Code that reaches the panel without inst must call
// Init itself, or the buttons have no handlers. A null panel is passed on as it is.
SettingPanel* SettingPanel::inst() {
  SettingPanel* p = WindowInst<SettingPanel>::inst();
  if (p && !p->inited_) p->Init();
  return p;
}

// The position in this list is also the option number in the drop-down, both for the entry
// selected at the start and in the change handler. A language added here needs its case in NameKey
// too, or it is listed as English.
const std::vector<LanguageType>& SettingPanel::Languages() {
  // FLB and YD have no column in the language table; offering them would show English under another name.
  static const std::vector<LanguageType> list = {
      LanguageType::CN,   LanguageType::EN,  LanguageType::JPN, LanguageType::KOR, LanguageType::HL,
      LanguageType::HANT, LanguageType::RUS, LanguageType::ALB, LanguageType::YN,  LanguageType::PTY};
  return list;
}

namespace {
// The language-table key of a language's own name.
std::string NameKey(LanguageType t) {
  switch (t) {
    case LanguageType::CN: return "CN";
    case LanguageType::EN: return "English";
    case LanguageType::JPN: return "JPN";
    case LanguageType::KOR: return "KOR";
    case LanguageType::HL: return "HL";
    case LanguageType::HANT: return "HANT";
    case LanguageType::RUS: return "RUS";
    case LanguageType::ALB: return "ALB";
    case LanguageType::YN: return "YN";
    case LanguageType::PTY: return "PTY";
    default: return "English";
  }
}

// Keeps ASCII letters, digits and four marks, and writes other bytes as a percent sign and two hex
// digits: "A B" becomes "A%20B". It works byte by byte, so a three-byte UTF-8 character turns into
// three escapes.
std::string UriEscape(const std::string& s) {
  std::string out;
  // The unsigned type matters for bytes from 0x80 up: as negative values they would be undefined
  // input for isalnum and would print as more than two hex digits.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Exactly enough for the percent sign, two digits and the closing zero.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}
}  // namespace

// Only the subject is escaped; the address goes in as given and must already be valid in a link.
std::string SettingPanel::ContactLink(const std::string& mail, const std::string& product) {
  return "mailto:" + mail + "?subject=" + UriEscape(product);
}

void SettingPanel::DoInit() {
  plat::GameObject* r = gameObject();
  btnClose = ui_bind::Get<OrvButton>(r, "btnClose");
  btnClose2 = ui_bind::Get<OrvButton>(r, "tw/btnClose2");
  btnAbout = ui_bind::Get<OrvButton>(r, "tw/btnAbout");
  btnContact = ui_bind::Get<OrvButton>(r, "tw/btnContact");
  btnMoreGame = ui_bind::Get<OrvButton>(r, "tw/btnMoreGame");
  btnSe = ui_bind::Get<OrvButton>(r, "tw/sound/btnSe");
  btnShock = ui_bind::Get<OrvButton>(r, "tw/shock/btnShock");
  tw = ui_bind::Get<OrvTweenScale>(r, "tw");
  noSe = ui_bind::Child(r, "tw/sound/btnSe/noSe");
  noShock = ui_bind::Child(r, "tw/shock/btnShock/noShock");
  btnPad = ui_bind::Get<OrvButton>(r, "tw/pad/btnPad");
  noPad = ui_bind::Child(r, "tw/pad/btnPad/noPad");
  btnNumberFirst = ui_bind::Get<OrvButton>(r, "tw/numberFirst/btnNumberFirst");
  noNumberFirst = ui_bind::Child(r, "tw/numberFirst/btnNumberFirst/noNumberFirst");
  dd = ui_bind::Get<plat::Dropdown>(r, "tw/language/dd");
}

void SettingPanel::Init() {
  // Set before the work starts, so that a call of inst made during Init does not start it a second
  // time.
  inited_ = true;
  SetOnClick(btnClose.get(), [this] { hide(); });
  SetOnClick(btnClose2.get(), [this] { hide(); });
  SetOnClick(btnAbout.get(), [] { AboutPanel::inst()->Show(); });
  SetOnClick(btnContact.get(), [this] {
    // The mail program opens with the address and subject; where none can be started, the player still
    // learns where to write.
    if (!plat::DeviceServices::OpenURL(ContactLink(email, plat::Application::productName())))
      MessageBoxManager::inst().ShowMessageTip(email, 3);
  });
  SetOnClick(btnMoreGame.get(),
             [] { MoreGameWindow::inst()->ShowByTransform(nullptr, static_cast<int>(TransformType::LeftToRight)); });
  // Keeps the panel off the screen until Show, since inst may make it long before the player opens
  // it.
  gameObject()->SetActive(false);
  if (plat::Dropdown* d = dd.get()) {
    std::vector<std::string> names;
    for (LanguageType t : Languages()) names.push_back(LanguageManager::inst().GetTxt(NameKey(t)));
    d->ClearOptions();
    d->AddOptions(names);
    const auto& langs = Languages();
    auto it = std::find(langs.begin(), langs.end(), LanguageManager::inst().languageType());
    // Selects the current language without reporting a change. A language outside the list selects
    // option 0, CN; EN, for example, gives 1.
    d->SetValueWithoutNotify(it == langs.end() ? 0 : static_cast<int>(it - langs.begin()));
    d->onValueChanged.AddListener([](int pos) {
      const auto& l = Languages();
      // The position is checked because it indexes the list directly.
      if (pos >= 0 && pos < static_cast<int>(l.size())) LanguageManager::inst().languageType(l[pos]);
    });
  }
  SetOnClick(btnSe.get(), [this] {
    // The same name reads the setting without an argument and stores it with one, so this line
    // inverts it; the three handlers below work alike.
    SoundManager::inst()->IsOpenSe(!SoundManager::inst()->IsOpenSe());
    RefreshMarks();
  });
  SetOnClick(btnShock.get(), [this] {
    ShakeManager::inst().IsOpenShake(!ShakeManager::inst().IsOpenShake());
    RefreshMarks();
  });
  SetOnClick(btnPad.get(), [this] {
    SudokuWindow::CountingPad(!SudokuWindow::CountingPad());
    RefreshMarks();
  });
  SetOnClick(btnNumberFirst.get(), [this] {
    SudokuWindow::NumberFirst(!SudokuWindow::NumberFirst());
    RefreshMarks();
  });
}

// The marks are the "off" pictures, so each is active while its setting is false: with the sound
// on, noSe is hidden. It also runs on each show, which picks up settings changed elsewhere.
void SettingPanel::RefreshMarks() {
  SetActive(noSe.get(), !SoundManager::inst()->IsOpenSe());
  SetActive(noShock.get(), !ShakeManager::inst().IsOpenShake());
  SetActive(noPad.get(), !SudokuWindow::CountingPad());
  SetActive(noNumberFirst.get(), !SudokuWindow::NumberFirst());
}

void SettingPanel::DoShow() {
  ui_bind::PlayForward(tw.get());
  RefreshMarks();
}

void SettingPanel::hide() { ui_bind::CloseWithTween(this, tw.get(), nullptr); }

void SettingPanel::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  Window::ReadTemplate(props, ctx);
  ctx.Read(props, "myWeb", myWeb);
  ctx.Read(props, "email", email);
}

void SettingPanel::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  clone_refs::Remap(btnClose, map);
  clone_refs::Remap(btnClose2, map);
  clone_refs::Remap(btnAbout, map);
  clone_refs::Remap(btnContact, map);
  clone_refs::Remap(btnMoreGame, map);
  clone_refs::Remap(btnSe, map);
  clone_refs::Remap(btnShock, map);
  clone_refs::Remap(btnPad, map);
  clone_refs::Remap(btnNumberFirst, map);
  clone_refs::Remap(tw, map);
  clone_refs::Remap(noSe, map);
  clone_refs::Remap(noShock, map);
  clone_refs::Remap(noPad, map);
  clone_refs::Remap(noNumberFirst, map);
  clone_refs::Remap(dd, map);
  // The handlers set in Init hold the source panel's pointer, so a copy must go through Init again
  // to act on itself.
  inited_ = false;
}
