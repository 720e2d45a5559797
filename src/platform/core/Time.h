#pragma once
// The game clock of the current frame, as the engine gives it to every component.

namespace platform {

struct TimeState {
  float deltaTime = 0;  // scaled, capped at maximumDeltaTime
  float unscaledDeltaTime = 0;
  double time = 0;  // scaled game time since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;
  int vSyncCount = 1;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static int frameCount();
  static TimeState& State();
};

class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool isPlaying();
  static void Quit();
};

class QualitySettings {
 public:
  static int vSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace platform
