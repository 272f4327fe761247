// One mini-game question: the button texts, which one is right, the question text and the game's own payload.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "minigames/core/logic/CalGameTypes.h"

struct CalGameData {
  CalGameHardType hard = CalGameHardType::VeryEasy;
  // Texts of the answer buttons, in button order.
  std::vector<std::string> answers;
  int32_t rightIndex = 0;
  // The question text, for games that show one.
  std::string askTitle;
  // Game-specific payload (picture rows, terms, values) read by the game's play area.
  nlohmann::ordered_json ext = nlohmann::ordered_json::object();

  // Pooled records come back with their old fields; generators start each question from this.
  void Clear() {
    hard = CalGameHardType::VeryEasy;
    answers.clear();
    rightIndex = 0;
    askTitle.clear();
    ext = nlohmann::ordered_json::object();
  }

  // The record as one JSON object (question text, answers, right index, payload), as puzzle-tool prints it.
  nlohmann::ordered_json ToJson() const {
    nlohmann::ordered_json j;
    j["hard"] = static_cast<int32_t>(hard);
    j["askTitle"] = askTitle;
    j["answers"] = answers;
    j["rightIndex"] = rightIndex;
    j["ext"] = ext;
    return j;
  }
};
