// Scene-wide runner of stepwise routines, and the asynchronous-task runner that transitions and requests use.
#pragma once

#include <string>

#include "platform/Routine.h"
#include "utils/SingerMonoObject.h"

// Lets code that is not a component start routines, which can then be stopped by handle, by the
// name passed to StartCo, or all together.
class MyRoutineRunner : public SingerMonoObject<MyRoutineRunner> {
  PLAT_COMPONENT(MyRoutineRunner)
 public:
  plat::RoutineHandle StartCo(plat::Routine routine, const std::string& name = "") {
    return StartCoroutine(std::move(routine), name);
  }
  void Stop(const std::string& methodName) { StopCoroutine(methodName); }
  void Stop(const plat::RoutineHandle& routine) { StopCoroutine(routine); }
  void StopAll() { StopAllCoroutines(); }

 protected:
  // Keeps the runner's object through scene changes, so its routines are not cut off with the
  // scene.
  void Awake() override { gameObject()->dontDestroyOnLoad = true; }
};

class ThreadAsynManager : public SingerMonoObject<ThreadAsynManager> {
  PLAT_COMPONENT(ThreadAsynManager)
 public:
  void Init() {}
};
