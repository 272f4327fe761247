// A small quiz for the core's tests: question k asks "k + 1" with the answers 1..4 and the right one at k % 4,
// in play-area resources under the cube game's names (single and two-player).
#pragma once

#include <map>
#include <string>

#include "minigames/core/BaseGameUI.h"
#include "tests/minigames/CoreFixture.h"

// Deals a fixed, predictable quiz: no random draw is involved, so a test can work out the right
// button from the question index alone.
class TestQuizMgr : public CalGameQustionBaseMgr {
 protected:
  void addNewQuesion() override {
    auto d = NewData();
    // The list length before the push is the new question's index. The fourth call sees k = 3 and
    // gives title "4" with button 3 right; the fifth sees k = 4, and the right button wraps round
    // to 0.
    const int k = static_cast<int>(ans.size());
    d->askTitle = std::to_string(k + 1);
    d->answers = {"1", "2", "3", "4"};
    d->rightIndex = k % 4;
    // The question must land in ans, because the base looks there for it; a generator that leaves
    // the list as it was yields no question.
    ans.push_back(d);
  }
};

// QuizArea writes this class name as a component type in its JSON, so the two must be renamed
// together.
class TestQuizUI : public BaseGameUI {
  PLAT_COMPONENT(TestQuizUI)
 public:
  // Each component makes a manager of its own, so the two sides of a two-player game do not share
  // a question list.
  void DoAwake() override { questionMgr = std::make_shared<TestQuizMgr>(); }
  void doSetData() override {
    BaseGameUI::doSetData();
    // Set after the base call, so that 5 stands whatever the base put there.
    AskTime = 5;
  }
};

// One play area at `path` with a 4-button answer list, 600 high, centred `y` above the bottom (or below the top
// when turned towards the other player).
inline std::string QuizArea(const std::string& name, const std::string& path, int playerId, float y, float rot) {
  // Object references in the JSON are paths that start below the resource root, so every one of
  // them carries the area's own path as a prefix.
  const std::string item = path + "/list/Viewport/item";
  // Only a rotation of exactly 0 hangs the area from the bottom edge; any other value anchors it
  // to the top and negates y. With y = 450 and a height of 600, the unturned area spans 150 to 750
  // above the bottom.
  const std::string edge = rot == 0 ? "0" : "1";
  return R"({"name":")" + name + R"(","rect":{"anchorMin":[0,)" + edge + R"(],"anchorMax":[1,)" + edge +
         R"(],"pivot":[0.5,0.5],"pos":[0,)" + std::to_string(rot == 0 ? y : -y) + R"(],"size":[0,600],"rotation":)" +
         std::to_string(rot) + R"(},"components":[{"type":"TestQuizUI","playerId":)" + std::to_string(playerId) +
         R"(,"listAskBtn":")" + path +
         R"(/list"}],"children":[{"name":"list","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
  "components":[{"type":"ListView"}],"children":[{"name":"Viewport","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
  "components":[{"type":"GridLayoutGroup","cellSize":[220,160],"spacing":[20,20],"constraint":"FixedColumnCount","constraintCount":4,"childAlignment":"MiddleCenter"}],
  "children":[{"name":"item","rect":{"size":[220,160]},"components":[{"type":"Image","color":"#4A7BD0","raycastTarget":true},
   {"type":"AskBtnInt","answer":")" +
         item + R"(/answer","btn":")" + item + R"(","right":")" + item + R"(/right","wrong":")" + item +
         R"(/wrong","cdGo":")" + item + R"(/cdGo","cdBar":")" + item + R"(/cdGo/bar"},
   {"type":"OrvClickComponent"},{"type":"AskBtnItem","btn":")" +
         item + R"("}],
   "children":[{"name":"answer","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},"components":[{"type":"Text","text":""}]},
    {"name":"right","active":false,"rect":{"size":[40,40]},"components":[{"type":"Image","color":"#00FF00"}]},
    {"name":"wrong","active":false,"rect":{"size":[40,40]},"components":[{"type":"Image","color":"#FF0000"}]},
    {"name":"cdGo","active":false,"rect":{"size":[200,10]},"children":[{"name":"bar","rect":{"size":[200,10]},"components":[{"type":"Image","color":"#FFFFFF"}]}]}]}]}]}]})";
}

// The keys are the names a test instantiates. The single game fills only gameUI1, with player 0;
// the other fills both sides, with players 1 and 2 and the second area turned by 180 degrees.
inline std::map<std::string, std::string> QuizResources() {
  return {
      {"gameCube", R"({"name":"gameCube","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
        "components":[{"type":"CalGameWrap","gameUI1":"area"}],"children":[)" +
                       QuizArea("area", "area", 0, 500, 0) + "]}"},
      {"gameCube2", R"({"name":"gameCube2","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
        "components":[{"type":"CalGameWrap","gameUI1":"p1","gameUI2":"p2"}],"children":[)" +
                        QuizArea("p1", "p1", 1, 450, 0) + "," + QuizArea("p2", "p2", 2, 450, 180) + "]}"},
  };
}

class QuizFixture : public MiniGameFixture {
 protected:
  std::map<std::string, std::string> ExtraResources() const override { return QuizResources(); }
};
