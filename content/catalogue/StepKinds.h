#pragma once
// The kinds of step a case file can name ("kind": "Scan"), each with how its fields are read
// and checked and how its step is built under the case's level object. Every kind's content
// adds itself in RegisterAll; a kind reads its fields into its own small record with
// `Read(fields, assets, record)` and builds from it. A kind may also name its built-in
// player, which plays a built step through the finger, so that a whole case can be played
// by the game itself.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/catalogue/StepPlayer.h"
#include "data/GameAssets.h"
#include "data/MiniGameType.h"
#include "game/AMinigameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "platform/io/JsonFieldReader.h"

namespace content {

class StepKinds {
 public:
  struct Kind {
    // Reads and checks the fields; the reader holds the first error.
    std::function<void(JsonFieldReader& fields, const GameAssets& assets)> check;
    // Builds the step from fields that were checked; none (and the reason in `error`)
    // when the step cannot be built now.
    std::function<AMinigameManager*(JsonFieldReader& fields, const GameAssets& assets, platform::Transform& level,
                                    std::string& error)>
        build;
    // Puts the kind's built-in player for `step` beside `driver` (the step's driver, on the
    // host object): once the step is up it plays it to a win, or with `win` false to a loss
    // (where the kind can be lost).
    std::function<void(AMinigameManager& step, StepPlayer& driver, bool win)> player;
    bool canBeLost = false;
  };

  template <class Record>
  using Read = void (*)(JsonFieldReader& fields, const GameAssets& assets, Record& record);
  template <class Record>
  using Build = std::function<AMinigameManager*(const Record& record, platform::Transform& level, std::string& error)>;

  template <class Record>
  static void Add(MiniGameType type, Read<Record> read, Build<Record> build) {
    Kind kind;
    kind.check = [read](JsonFieldReader& fields, const GameAssets& assets) {
      Record record;
      read(fields, assets, record);
    };
    kind.build = [read, build](JsonFieldReader& fields, const GameAssets& assets, platform::Transform& level,
                               std::string& error) -> AMinigameManager* {
      Record record;
      read(fields, assets, record);
      if (!fields.ok()) {
        error = fields.error();
        return nullptr;
      }
      return build(record, level, error);
    };
    (*m_kinds)[type] = std::move(kind);
  }

  // Gives a kind its built-in player.
  static void SetPlayer(MiniGameType type, bool canBeLost,
                        std::function<void(AMinigameManager& step, StepPlayer& driver, bool win)> player);
  // Puts the built-in player of the step's kind on `host` (to lose when `win` is false);
  // false when the kind has none, or cannot be lost and `win` is false.
  static bool AttachPlayer(AMinigameManager& step, platform::GameObject& host, bool win);
  // The kind of a built step, from its type text ("Scan_DNA" is a Scan).
  static std::optional<MiniGameType> KindOf(AMinigameManager& step);

  // The kind, or none when the game has no step of that kind.
  static const Kind* Find(MiniGameType type);

  // Every kind of the game.
  static void RegisterAll();

 private:
  static inline platform::Static<std::map<MiniGameType, Kind>> m_kinds{};
};

}  // namespace content
