// The play area of the 24 screen: the row of number cards, the operator palette and the three calculation
// slots, wired through a drag-and-drop manager of its own. Exactly 24 in the final slot raises OnWin.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Scene.h"
#include "twentyfour/FenShu.h"
#include "twentyfour/TwentyFourData.h"
#include "twentyfour/play/TFAnwComponent.h"
#include "twentyfour/play/TFDragComponents.h"
#include "twentyfour/play/TFDropComponents.h"
#include "twentyfour/play/TwentyFourQuesData.h"
#include "ui/pointer/DragDropManager.h"
#include "ui/pointer/OrvDropComponent.h"

class TwentyFourComponents : public plat::Component {
  PLAT_COMPONENT(TwentyFourComponents)
 public:
  std::function<void()> OnWin, OnLose;
  // Slot 1 left and right, slot 2 left and right, final slot left and right.
  std::vector<plat::Ref<OrvDropComponent>> numberDrops;
  // One operator place per slot, in slot order.
  std::vector<plat::Ref<TFOpDrogComponent>> opDrops;
  plat::Ref<TFAnwComponent> anwCom1, anwCom2;
  // The four dealt cards.
  std::vector<plat::Ref<TFNumberDragComponent>> numberDrags;
  // The cards now lying in the row, in row order.
  std::vector<plat::Ref<TFNumberDragComponent>> numberDragsCurrent;
  std::vector<plat::Ref<TFOpDragComponent>> opDrags;
  // Anchors of the row places.
  std::vector<plat::Ref<plat::GameObject>> cardPoses;
  // Dragged pieces are moved under it so they are drawn above everything.
  plat::Ref<plat::GameObject> dragingPar;
  // World positions of cardPoses, taken at Init.
  std::vector<plat::Vec3> poses;
  TwentyFourQuesData q1, q2, q3;
  plat::Ref<TFEndDropComponent> endDrop1, endDrop2, endOpDrop;
  std::array<FenShu, 4> fenshus{};
  std::array<FenShu, 3> fenshusAns{};
  FenShu fenshu24{24, 0, 0};

  // Once, when the screen is first built.
  void Init();
  // Deals data's four numbers and empties every slot.
  void ResetStatus(const TwentyFourData& data);
  // Evaluates a slot once it holds two cards and an operator.
  void checkQues(TwentyFourQuesData& q);
  void resetQD(TwentyFourQuesData& qd);
  // Appends drag to the row (taking it out first if it is there); the next resetAllPoses puts it last.
  void addNumberCard(TFNumberDragComponent* drag);
  void removeFromNumberCard(TFNumberDragComponent* drag);
  // Sorts the row by place and renumbers it.
  void resetAllPoses();
  // Sends every row card to its row place, sliding when tw.
  void refreshCards(bool tw);

  // Keyboard picks, each the same operation as the drop it stands for: the card in row place `rowPlace`
  // (0 = first), or the operator tile of `op`, goes to the first open place of its kind in the first slot
  // that is not complete. False when nothing moved.
  bool PickCard(int rowPlace);
  bool PickOp(TFOpType op);
  // A card or a tile is being dragged now.
  bool IsDragging() const;

  DragDropManager* dragManager() { return dragMananger.get(); }
  // The slot of index 0, 1 or 2.
  TwentyFourQuesData& Slot(int index) { return index == 0 ? q1 : index == 1 ? q2 : q3; }

  void ReadTemplate(const plat::Json& props, plat::TemplateContext& ctx) override;

 protected:
  void OnCloned(const std::function<plat::GameObject*(plat::GameObject*)>& mapObject) override;

 private:
  void HookCard(TFNumberDragComponent* card);
  void OnCardDragStart(TFNumberDragComponent* card);
  void OnCardDragEnd(TFNumberDragComponent* card, bool filled);
  void OnNumberFill(int dropIndex, OrvDropComponent* drop, OrvDragComponent* drag);
  void OnOpFill(int slot, TFOpDrogComponent* drop, OrvDragComponent* drag);
  void SetFinalEnabled(bool flag);
  // The slot keyboard picks go to: the first one not complete (the final one only once it is open).
  TwentyFourQuesData* PickSlot();
  plat::Vec3 PoseAt(size_t k) const;

  // Shared only until a copy of the tree forgets it (OnCloned); each play area makes its own in Init.
  std::shared_ptr<DragDropManager> dragMananger;
  bool inited_ = false;
};
