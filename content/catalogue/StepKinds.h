#pragma once
// The kinds of step a case file can name ("kind": "Scan"), each with how its fields are read
// and checked and how its step is built under the case's level object. Every kind's content
// adds itself in RegisterAll; a kind reads its fields into its own small record with
// `Read(fields, assets, record)` and builds from it.
#include <functional>
#include <map>
#include <string>

#include "data/GameAssets.h"
#include "data/MiniGameType.h"
#include "game/AMinigameManager.h"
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

  // The kind, or none when the game has no step of that kind.
  static const Kind* Find(MiniGameType type);

  // Every kind of the game.
  static void RegisterAll();

 private:
  static inline platform::Static<std::map<MiniGameType, Kind>> m_kinds{};
};

}  // namespace content
