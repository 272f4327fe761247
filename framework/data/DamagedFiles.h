// Damaged save files are kept, not written over: moved aside under a dated name before defaults are used,
// so that nothing the player had is lost for good. And the leftovers of writes that never finished (the
// atomic writer's temporary files) are cleared from the data folder at start.
#pragma once
#include <functional>
#include <optional>
#include <string>

class DamagedFiles {
 public:
  // Renames `path` (a file, a folder, anything) to "<path>.damaged-YYYY-MM-DD" with today's local date, or
  // to "<path>.damaged-YYYY-MM-DD-2", "-3" ... when that name is taken: a copy kept earlier is never
  // replaced. The new path, or nothing (logged) when there was nothing to move or the rename failed.
  static std::optional<std::string> MoveAside(const std::string& path);

  // Whether a file name is one the atomic writer gives its temporary files: "." + the target's name + "."
  // + six letters or digits.
  static bool IsWriterTemporary(const std::string& fileName);

  // Removes the atomic writer's temporary files anywhere under `dataDir` (links are not followed, so
  // nothing outside it is touched) that are at least `minAgeSeconds` old: a younger one may belong to a
  // write still under way in another copy of the game. Returns how many were removed.
  static int RemoveStaleTemporaries(const std::string& dataDir, int minAgeSeconds = 60);

  // Today's date as "YYYY-MM-DD" for the kept names; replaceable so that tests can fix the day.
  static std::function<std::string()>& Today();
  static std::string SystemToday();
};
