#pragma once
// Everything the game's content registers with a freshly started engine: scenes in
// build order, prefabs and pictures by path, classes by name.

namespace content {

void RegisterAll();

}  // namespace content
