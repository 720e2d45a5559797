#pragma once
// The layout pass over one UI tree: every layout element of the active objects measures
// itself (children before parents), then every layout controller places its children
// (parents before children); widths first, then heights. Canvases run it each frame;
// code that reads a layout right after changing it runs it at once.
namespace platform {

class RectTransform;

class LayoutRebuilder {
 public:
  static void Rebuild(RectTransform& root);
  static void ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }
};

}  // namespace platform
