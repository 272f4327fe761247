/*
 * Draws a cube question and sets up its answer grid and time limit. The picture arrives as rows of
 * column heights in the question's payload, PlaceCubes turns it into positions, and child nodes of
 * cubeParent are reused or cloned from src to show them. The whole picture is then scaled through
 * the parent node, by the table first and by the room available second.
 */
#include "minigames/cube/CalCubeGameUI.h"

#include <algorithm>
#include <array>
#include <string>

#include "minigames/cube/logic/CalCubeMgr.h"
#include "minigames/cube/logic/CubePictureLayout.h"
#include "platform/Random.h"
#include "platform/ui/Graphic.h"
#include "ui/helpers/CloneRefs.h"

PLAT_REGISTER_COMPONENT(CalCubeGameUI);

void CalCubeGameUI::DoAwake() {
  // A question maker that was set beforehand is kept.
  if (!questionMgr) questionMgr = std::make_shared<CalCubeMgr>();
  logAskTimeOver = true;
}

void CalCubeGameUI::_setQuesion(const std::shared_ptr<CalGameData>& smd) {
  plat::GameObject* parent = cubeParent.get();
  if (!parent || !smd) return;
  // Cubes of the last question are hidden, not destroyed; the loop below shows again as many as it
  // needs.
  for (int c = 0; c < parent->childCount(); ++c) parent->GetChild(c)->SetActive(false);

  // A payload that is not an array gives an empty picture, and so no cubes. Values that are not
  // integers are skipped, which moves later columns of that row forward.
  std::vector<std::vector<int32_t>> picture;
  if (smd->ext.is_array()) {
    for (const auto& row : smd->ext) {
      std::vector<int32_t> heights;
      if (row.is_array())
        for (const auto& h : row)
          if (h.is_number_integer()) heights.push_back(h.get<int32_t>());
      picture.push_back(std::move(heights));
    }
  }

  const std::vector<CubePlace> places = PlaceCubes(picture, xOffset, yoffset, zoffset);
  int index = 0;
  for (const CubePlace& p : places) {
    plat::GameObject* cube = index < parent->childCount() ? parent->GetChild(index) : nullptr;
    if (!cube && src) {
      cube = plat::GameObject::Instantiate(src.get(), parent);
      // Named by drawing index, so scripts and tests can count the cubes shown.
      cube->name("cube" + std::to_string(index));
    }
    // Without a template there is nothing to clone, so drawing stops once the existing children
    // are used up.
    if (!cube) break;
    if (!srces.empty())
      if (auto* img = cube->GetComponent<plat::Image>())
        img->sprite = srces[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(srces.size())))];
    // Needed for reused children, hidden above, as well as for clones of the hidden template.
    cube->SetActive(true);
    cube->transform().localPosition = {p.x, p.y, 0};
    ++index;
  }

  if (FanXuCube) {
    // Moving each child in index order to the front reverses the order.
    std::vector<plat::GameObject*> kids;
    // The children are copied out first because each move changes the indices. A, B, C becomes B,
    // A, C and then C, B, A. Hidden children move too, which leaves the relative order of the
    // shown ones reversed.
    for (int c = 0; c < parent->childCount(); ++c) kids.push_back(parent->GetChild(c));
    for (plat::GameObject* k : kids) k->SetAsFirstSibling();
  }

  float s = PictureScale(picture, scaleCountMax);
  // On a window shorter than the design the area may be smaller than the table assumes: never past its edges.
  if (plat::GameObject* area = parent->parent(); area && src) {
    // Taking 40 off each side length leaves a margin of 20 at every edge. FitScale can only lower
    // the table's scale here, never raise it.
    const plat::Vec2 box = area->transform().rectSize();
    const plat::Vec2 cube = src->transform().sizeDelta;
    if (box.x > 0 && box.y > 0) s = std::min(s, FitScale(places, cube.x, cube.y, box.x - 40, box.y - 40));
  }
  // Scaling the parent shrinks offsets and cubes together, so neighbouring cubes keep fitting
  // against each other.
  parent->transform().localScale = {s, s, 1};
}

void CalCubeGameUI::doSetData() {
  BaseGameUI::doSetData();
  // The list's copies all carry the template's name; named by position, a script can read and tap each one.
  for (size_t i = 0; i < anses.size(); ++i)
    if (AskBtnBase* b = anses[i].get()) b->gameObject()->name("item" + std::to_string(i));
  const size_t count = anses.size();
  // Any count other than 4 or 6 takes the cell size for eight buttons.
  if (plat::GridLayoutGroup* grid = gg.get()) grid->cellSize = count == 6 ? ansWH6 : count == 4 ? ansWH4 : ansWH8;
  static constexpr std::array<float, 4> kAskTime{15, 20, 20, 25};
  // A difficulty outside 0..3 leaves AskTime as it was.
  if (hardType >= 0 && hardType < static_cast<int32_t>(kAskTime.size()))
    AskTime = kAskTime[static_cast<size_t>(hardType)];
}

void CalCubeGameUI::ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) {
  BaseGameUI::ReadTemplate(props, ctx);
  ctx.Read(props, "srces", srces);
  ctx.ReadRef(props, "src", src);
  ctx.ReadRef(props, "cubeParent", cubeParent);
  ctx.Read(props, "ansWH4", ansWH4);
  ctx.Read(props, "ansWH6", ansWH6);
  ctx.Read(props, "ansWH8", ansWH8);
  ctx.Read(props, "ansSp4", ansSp4);
  ctx.Read(props, "ansSp6", ansSp6);
  ctx.Read(props, "ansSp8", ansSp8);
  ctx.Read(props, "scaleCountMax", scaleCountMax);
  ctx.ReadRef(props, "gg", gg);
  ctx.Read(props, "FanXuCube", FanXuCube);
  ctx.Read(props, "xOffset", xOffset);
  ctx.Read(props, "yoffset", yoffset);
  ctx.Read(props, "zoffset", zoffset);
}

// Each reference that ReadTemplate reads with ReadRef is remapped here; a new one needs a line in
// both methods.
void CalCubeGameUI::OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& map) {
  BaseGameUI::OnCloned(map);
  clone_refs::Remap(src, map);
  clone_refs::Remap(cubeParent, map);
  clone_refs::Remap(gg, map);
}
