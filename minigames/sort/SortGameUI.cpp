/*
 * Runs the ordering round. _setQuesion takes the sorted numbers from SortQuesionMgr and puts a
 * balloon on each, OnBallClick checks taps against indexCur, and FixedUpdate steps the motion
 * through BalloonMotion. A wrong tap ends the run in endless mode; in other modes it starts the
 * errCd pause, whose end moves on to the next question. The order of numFenShus and indexCur
 * belong together: a number's position in the list is the rank a tap must match.
 */
#include "minigames/sort/SortGameUI.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "ui/helpers/CloneRefs.h"
#include "utils/UtilsMathf.h"

PLAT_REGISTER_COMPONENT(SortGameUI);

namespace {

std::vector<std::vector<plat::Vec3>> CollectPoses(const std::vector<plat::Ref<plat::GameObject>>& nodes) {
  std::vector<std::vector<plat::Vec3>> out;
  for (auto& r : nodes) {
    plat::GameObject* g = r.get();
    if (!g) continue;
    std::vector<plat::Vec3> places;
    for (int i = 0; i < g->childCount(); ++i) places.push_back(g->GetChild(i)->transform().localPosition);
    out.push_back(std::move(places));
  }
  return out;
}

}  // namespace

void SortGameUI::DoAwake() {
  // A second call would replace the question manager along with its questions.
  if (awoken_) return;
  awoken_ = true;
  if (plat::GameObject* g = lt.get()) {
    left = g->transform().localPosition.x;
    top = g->transform().localPosition.y;
  }
  if (plat::GameObject* g = rb.get()) {
    right = g->transform().localPosition.x;
    bottom = g->transform().localPosition.y;
  }
  questionMgr = std::make_shared<SortQuesionMgr>();
  // The error pause runs on the play area's own object unless the resource names another (never one that the
  // overlay hides: a hidden countdown would not count down).
  if (!errCd) errCd = gameObject()->AddComponent<CutDownBar>();
  if (CutDownBar* e = errCd.get()) {
    plat::Ref<SortGameUI> self(this);
    e->OnTimeEnd = [self](CutDown*) {
      SortGameUI* g = self.get();
      if (!g) return;
      Window::SetActive(g->errGo.get(), false);
      // The question is given up after the pause, not offered again.
      g->toNext();
    };
  }
  poses3 = CollectPoses(posesTf3);
  poses4 = CollectPoses(posesTf4);
  poses5 = CollectPoses(posesTf5);
  poses6 = CollectPoses(posesTf6);
  if (Balloon* src = ballSrc.get()) src->gameObject()->SetActive(false);
}

void SortGameUI::doSetData() {
  Window::SetActive(errGo.get(), false);
  if (CutDownBar* e = errCd.get()) e->Stop();
  errHeld_ = false;
  // This game is answered by tapping balloons, so there are no answer buttons to keep.
  anses.clear();
}

void SortGameUI::_setQuesion(const std::shared_ptr<CalGameData>& smd) {
  indexCur = 0;
  // A new question ends any error pause of the last one (also one held over a game's end into a replay).
  Window::SetActive(errGo.get(), false);
  if (CutDownBar* e = errCd.get()) e->Stop();
  errHeld_ = false;
  auto* mgr = dynamic_cast<SortQuesionMgr*>(questionMgr.get());
  numFenShus = mgr ? mgr->NumbersOf(smd.get()) : std::vector<std::shared_ptr<FenShu>>{};
  plat::GameObject* par = ballPar.get();
  if (!par) return;
  for (int i = 0; i < par->childCount(); ++i) par->GetChild(i)->SetActive(false);
  balls.clear();
  ballTfs.clear();

  const int n = static_cast<int>(numFenShus.size());
  // A layout may have more places than balloons: three numbers can use a layout for three to six.
  // Counts other than 3, 4 and 5 use poses6.
  std::vector<std::vector<std::vector<plat::Vec3>>*> kinds;
  if (n == 5)
    kinds = {&poses5, &poses6};
  else if (n == 4)
    kinds = {&poses4, &poses5, &poses6};
  else if (n == 3)
    kinds = {&poses3, &poses4, &poses5, &poses6};
  else
    kinds = {&poses6};
  auto& kind = *kinds[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(kinds.size())))];
  std::vector<plat::Vec3> places;
  // With no layout collected for the drawn kind, places stays empty and the balloons keep the
  // positions they have.
  if (!kind.empty()) places = kind[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(kind.size())))];
  // The places are mixed, so a balloon's spot does not give away its rank.
  UtilsMathf::getRandomFromArray(places);

  plat::Ref<SortGameUI> self(this);
  for (int i = 0; i < n; ++i) {
    plat::GameObject* go = i < par->childCount() ? par->GetChild(i) : nullptr;
    if (!go && ballSrc) go = plat::GameObject::Instantiate(ballSrc->gameObject(), par);
    Balloon* b = go ? go->GetComponent<Balloon>() : nullptr;
    if (!b) continue;
    // Named by rank, so scripts and tests can find the balloon to pop next.
    go->name("ball" + std::to_string(i));
    // A reused balloon may still be marked popped; InitData clears that before it is shown.
    b->InitData();
    b->SetNumber(numFenShus[static_cast<size_t>(i)]);
    if (i < static_cast<int>(places.size())) go->transform().localPosition = places[static_cast<size_t>(i)];
    go->SetActive(true);
    balls.emplace_back(b);
    ballTfs.emplace_back(go);
    b->OnClick = [self](const std::shared_ptr<FenShu>& num, Balloon* ball) {
      if (SortGameUI* g = self.get()) g->OnBallClick(num, ball);
    };
  }
  // Colours at random from the list, no two balloons alike while the list has enough of them.
  std::vector<plat::Color> palette = colors;
  UtilsMathf::getRandomFromArray(palette);
  for (size_t i = 0; i < balls.size(); ++i) {
    Balloon* b = balls[i].get();
    if (!b) continue;
    b->Play(palette.empty() ? plat::Color::White() : palette[i % palette.size()]);
  }
}

void SortGameUI::OnBallClick(const std::shared_ptr<FenShu>& num, Balloon* ball) {
  // A finished or paused game, a balloon already popped and taps under the error overlay change nothing.
  if (isStop || !ball || ball->isDead) return;
  if (plat::GameObject* e = errGo.get(); e && e->activeInHierarchy()) return;
  // The search compares pointers, not values, so the tap must hand back the same FenShu object the
  // question holds.
  const auto it = std::find(numFenShus.begin(), numFenShus.end(), num);
  const int rank = it == numFenShus.end() ? -1 : static_cast<int>(it - numFenShus.begin());
  // An unknown number has rank -1 and counts as wrong, as indexCur starts at 0 and only grows
  // within a question.
  if (rank != indexCur) {
    if (mode() == CalGameModeType::Endless) {
      toOver();
      return;
    }
    if (CutDownBar* e = errCd.get()) e->StartCutDown(WrongTime, false);
    Window::SetActive(errGo.get(), true);
    return;
  }
  indexCur = rank + 1;
  ball->PlayBomb();
  // With five numbers, the fifth right pop brings indexCur to 5 and scores the whole question
  // once.
  if (indexCur >= static_cast<int>(numFenShus.size())) {
    ++rightCount;
    freshScore();
    toNext();
  }
}

void SortGameUI::StepBalloons(float frames) {
  std::vector<BalloonBody> bodies;
  bodies.reserve(balls.size());
  for (auto& r : balls) {
    Balloon* b = r.get();
    if (b) b->Advance(frames);
    // A lost balloon keeps a popped placeholder, so index i means the same balloon in balls,
    // bodies and bumped.
    bodies.push_back(b ? b->Body() : BalloonBody{.isDead = true});
  }
  std::vector<BalloonBody*> list;
  // Pointers are taken only once bodies is filled, because growing the vector could move its
  // elements.
  for (auto& b : bodies) list.push_back(&b);
  std::vector<bool> bumped(list.size(), false);
  BalloonMotion::Collide(list, bumped);
  BalloonMotion::Walls(list, {left, right, top, bottom}, bumped);
  for (size_t i = 0; i < balls.size(); ++i) {
    Balloon* b = balls[i].get();
    if (!b) continue;
    b->SetBody(bodies[i]);
    if (bumped[i]) b->Collition();
  }
}

void SortGameUI::FixedUpdate() {
  // The error pause follows the game's stop and continue (the pause panel), like the game clock does.
  if (CutDownBar* e = errCd.get()) {
    // Only a running countdown is held, and errHeld_ remembers that, so continuing the game does
    // not restart one that had already ended.
    if (isStop && !e->isStop && !isEndlessOver) {
      e->Stop();
      errHeld_ = true;
    } else if (!isStop && errHeld_) {
      e->Continue();
      errHeld_ = false;
    }
  }
  // This return comes after the hold above, which has to act while the game is stopped.
  if (isStop) return;
  // A fixed step of 0.02 s is 1.2 designed frames, so a speed of 2 moves a balloon 2.4 units.
  StepBalloons(plat::Time::fixedDeltaTime() * BalloonMotion::DesignFps);
}

void SortGameUI::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  BaseGameUI::ReadTemplate(props, ctx);
  ctx.Read(props, "colors", colors);
  ctx.ReadRef(props, "lt", lt);
  ctx.ReadRef(props, "rb", rb);
  ctx.ReadRef(props, "ballPar", ballPar);
  ctx.ReadRef(props, "ballSrc", ballSrc);
  ctx.ReadRef(props, "errCd", errCd);
  ctx.ReadRef(props, "errGo", errGo);
  ctx.ReadRefList(props, "posesTf3", posesTf3);
  ctx.ReadRefList(props, "posesTf4", posesTf4);
  ctx.ReadRefList(props, "posesTf5", posesTf5);
  ctx.ReadRefList(props, "posesTf6", posesTf6);
}

void SortGameUI::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  BaseGameUI::OnCloned(map);
  clone_refs::Remap(lt, map);
  clone_refs::Remap(rb, map);
  clone_refs::Remap(ballPar, map);
  clone_refs::Remap(ballSrc, map);
  clone_refs::Remap(errCd, map);
  clone_refs::Remap(errGo, map);
  for (auto* list : {&posesTf3, &posesTf4, &posesTf5, &posesTf6})
    for (auto& r : *list) clone_refs::Remap(r, map);
  balls.clear();
  ballTfs.clear();
  numFenShus.clear();
  // The copy must run DoAwake itself to get its own manager, countdown callback and layouts.
  awoken_ = false;
}
