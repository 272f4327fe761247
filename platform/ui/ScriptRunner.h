// Plays a script of taps, drags, keys, waits, checks and screenshots against the running game, one step after
// another at the start of each frame. The game binary runs it with --script (see GameMain.h).
//
// Script: one step per line; '#' starts a comment; arguments are separated by spaces, "double quotes" keep
// spaces (\" and \\ inside). A TARGET is a node path or a point:
//   btnPlay/label     a node below the top screen (when the game names one), else from a scene root
//   /UIRoot/windows/x a node from a scene root only
//   540,960           a point on the 1080-wide design canvas, origin top-left, y down (as in screenshots);
//                     in a window wider than a phone, on the 1080-wide column in its middle
// Steps:
//   scene gallery             (first step only: run in the widget gallery instead of the start scene)
//   wait SECONDS              frames N
//   tap TARGET                (press and release on the node's centre; fails when another node covers it)
//   drag FROM TO [FRAMES]     (press at FROM, move in FRAMES steps, default 12, release at TO)
//   key NAME                  (escape, return, backspace, a..z, 0..9, ...; pressed and released;
//                             ctrl+NAME with a Control key held)
//   type "TEXT"               (typed text, for input fields)
//   shot NAME                 (the last drawn frame as SHOTS/NAME.png)
//   expect-text TARGET "TEXT"       expect-contains TARGET "TEXT"
//   expect-active TARGET            expect-inactive TARGET            expect-absent TARGET
//   expect-layout [TARGET]    every button a player can see (below TARGET, else on the top
//                             screen) lies inside
//                             the window, and no two overlap
//   log "MESSAGE"             quit [CODE]
//   print TARGET              (logs `script print TARGET = "TEXT"`, so a journey can read what a screen shows)
//   window EVENT              (focus-lost, focus-gained, hidden, shown: what the window would report)
// A step that cannot be done (no such node, a failed check, a screenshot that cannot be written) stops the
// run with a message naming the line, and a non-zero exit code. The end of the script quits with code 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/UITypes.h"

namespace plat {

struct ScriptStep {
  int line = 0;
  std::string op;
  std::vector<std::string> args;
  double number = 0;  // the step's count or seconds (wait, frames, drag frames, quit code), checked on load
};

class ScriptRunner {
 public:
  // Parses a script; false with a message naming the line when a step is malformed.
  bool Load(const std::string& text, std::string* error = nullptr);
  bool LoadFile(const std::string& path, std::string* error = nullptr);

  // Folder of screenshots (created on first use); "" = the current folder.
  std::string shotsDir;
  // The top screen, under which relative paths are looked up first; unset = scene roots only.
  std::function<GameObject*()> topScreen;
  // Saves the last drawn frame as a PNG; unset = screenshots fail.
  std::function<bool(const std::string& path)> screenshot;
  // Delivers a window event by name, as the window itself would; unset = "window" steps fail.
  std::function<void(const std::string& event)> windowEvent;

  // Called once per frame before the frame's input is taken: runs steps until one waits for later frames.
  void Tick();
  bool finished() const { return finished_; }
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }
  // 0 when the script ran to its end or quit with 0; the quit code; 1 after a failure.
  int exitCode() const { return exitCode_; }
  const std::vector<ScriptStep>& steps() const { return steps_; }
  // The scene the script asks for with a leading "scene" step ("" = the game's start scene).
  const std::string& scene() const { return scene_; }

  // The node a path names (see above), or nullptr.
  GameObject* FindNode(const std::string& path) const;
  // A target as a canvas point (y up); false with a message when it names no active node.
  bool ResolvePoint(const std::string& target, Vec2& canvas, std::string* error) const;

 private:
  void Fail(const ScriptStep& s, const std::string& message);
  // Runs one step's work for this frame; true when the step is complete.
  bool Run(const ScriptStep& s);
  bool CheckTap(const ScriptStep& s, const std::string& target, Vec2 at);
  std::vector<ScriptStep> steps_;
  std::string scene_;
  size_t pc_ = 0;
  int phase_ = 0;  // progress within a multi-frame step
  float waitUntil_ = 0;
  long waitFrames_ = 0;
  Vec2 from_{}, to_{};
  int dragFrames_ = 0;
  bool finished_ = false;
  bool failed_ = false;
  std::string failure_;
  int exitCode_ = 0;
};

}  // namespace plat
