#pragma once
// The police station of the main scene: the building in the world (two floors of five rooms,
// four pieces each, the construction zones, the skyline behind and the street below) and
// the screen over it (title, income timer, level gauge, upgrade and video buttons).
#include "content/scenes/MainSceneLayout.h"

namespace content {

class PoliceStationBuilder {
 public:
  // Where the station stands in the world, right of the hub.
  static constexpr float kStationX = 50.0f;
  static constexpr int kFloors = 2;
  static constexpr int kRoomsPerFloor = 5;
  static constexpr int kPartsPerRoom = 4;

  static void BuildWorld();
  static void BuildPanel(const MainSceneLayout& layout);
};

}  // namespace content
