/*
 * Shows one weight question at a time. Each question deals the icon list first, then reads its
 * balances into data, ShowQuesion places one wrap per balance and Play fills those wraps with
 * pictures. An item number is a position in icons, and both the pans and the answer buttons look
 * it up through IconOf, so they agree as long as the list stays as dealt.
 */
#include "minigames/weight/WeightGameUI.h"

#include <algorithm>
#include <charconv>

#include "minigames/weight/logic/WeightQuesionMgr.h"
#include "platform/Log.h"
#include "ui/helpers/CloneRefs.h"
#include "ui/windows/Window.h"
#include "utils/UtilsMathf.h"

PLAT_REGISTER_COMPONENT(WeightGameUI);

void WeightGameUI::DoAwake() {
  auto mgr = std::make_shared<WeightQuesionMgr>();
  mgr->Init();
  questionMgr = mgr;
}

void WeightGameUI::doSetData() {
  BaseGameUI::doSetData();
  logAskTimeOver = true;
  // The table has four entries, so hardType is clamped: 7 takes the last limit, 25, and -1 takes
  // the first, 10.
  AskTime = EndlessAskTime[std::clamp(hardType, 0, 3)];
  // The callback holds a Ref instead of a bare this, so it can test whether the play area still
  // exists and otherwise answer with an empty path.
  plat::Ref<WeightGameUI> self(this);
  for (auto& r : anses)
    if (auto* b = dynamic_cast<AskBtnIcon*>(r.get()))
      b->OnGetIcon = [self](const std::string& answer) { return self ? self->IconOf(answer) : std::string(); };
}

std::string WeightGameUI::IconOf(const std::string& answer) const {
  int item = -1;
  // The whole text has to be a number: "3" gives icons[3], while "3a" stops early and empty text
  // fails to parse, so both give "".
  auto [p, ec] = std::from_chars(answer.data(), answer.data() + answer.size(), item);
  if (ec != std::errc() || p != answer.data() + answer.size() || item < 0 || item >= static_cast<int>(icons.size()))
    return "";
  return icons[static_cast<size_t>(item)];
}

void WeightGameUI::_setQuesion(const std::shared_ptr<CalGameData>& smd) {
  if (!smd) return;
  UtilsMathf::getRandomFromArray(icons);
  data = WeightQuesionMgr::BalancesOf(*smd);
  // The balances as shown and the buttons' items, for the log and for scripted runs that solve the question.
  WeightLvlUnitData shown;
  shown.list = data;
  std::string answers;
  for (auto& a : smd->answers) answers += (answers.empty() ? "" : ",") + a;
  plat::Debug::Log("重量比较题 " + std::to_string(playerId) + ": " + shown.Text() + " 选项: " + answers);
  ShowQuesion(data);
  Play();
}

void WeightGameUI::ShowQuesion(const std::vector<BalanceData>& bds) {
  plat::GameObject* par = balancePar.get();
  if (!par) return;
  // Children are reused between questions. Hiding them all first keeps the third scale of an
  // earlier question from staying visible when the next has two.
  for (int i = 0; i < par->childCount(); ++i) par->GetChild(i)->SetActive(false);
  wraps.clear();
  const size_t n = bds.size();
  // Count minus one, held to 0..2: two balances use scales[1], and a missing entry falls back to
  // size 1.
  const size_t sizeIndex = std::min<size_t>(n ? n - 1 : 0, 2);
  const float s = sizeIndex < scales.size() ? scales[sizeIndex] : 1.0f;
  for (size_t i = 0; i < n; ++i) {
    plat::Vec3 at = posOne;
    const std::vector<plat::Vec3>& places = n == 2 ? posTwo : posThree;
    if (n >= 2 && !places.empty()) at = places[std::min(i, places.size() - 1)];
    BalanceWrap* w = nullptr;
    if (static_cast<int>(i) < par->childCount()) w = par->GetChild(static_cast<int>(i))->GetComponent<BalanceWrap>();
    if (!w && balanceSrc) {
      plat::GameObject* go = plat::GameObject::Instantiate(balanceSrc->gameObject(), par);
      w = go ? go->GetComponent<BalanceWrap>() : nullptr;
    }
    if (!w) continue;
    w->gameObject()->SetActive(true);
    wraps.emplace_back(w);
    plat::Transform& t = w->transform();
    t.localScale = {s, s, 1};
    t.localPosition = at;
  }
}

void WeightGameUI::Play() {
  for (size_t i = 0; i < wraps.size() && i < data.size(); ++i) {
    BalanceWrap* w = wraps[i].get();
    if (!w) continue;
    std::vector<std::string> left, right;
    for (int32_t x : data[i].left) left.push_back(IconOf(std::to_string(x)));
    for (int32_t x : data[i].right) right.push_back(IconOf(std::to_string(x)));
    w->SetData(left, right, data[i].weight);
    if (BalanceComponent* b = w->balance.get()) b->PlayTw();
  }
}

void WeightGameUI::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  BaseGameUI::ReadTemplate(props, ctx);
  ctx.ReadRef(props, "balancePar", balancePar);
  ctx.ReadRef(props, "balanceSrc", balanceSrc);
  ctx.Read(props, "posOne", posOne);
  ctx.Read(props, "posTwo", posTwo);
  ctx.Read(props, "posThree", posThree);
  ctx.Read(props, "scales", scales);
  ctx.Read(props, "icons", icons);
}

void WeightGameUI::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  BaseGameUI::OnCloned(map);
  clone_refs::Remap(balancePar, map);
  clone_refs::Remap(balanceSrc, map);
  // The copied wraps still refer to the source object's scales, so the clone starts with none and
  // collects its own in ShowQuesion.
  wraps.clear();
}
