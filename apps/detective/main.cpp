#include "platform/Engine.h"
#include "content/Content.h"

int main() {
  platform::Engine engine;
  content::RegisterAll();
  engine.LoadSceneNow(0);
  for (int i = 0; i < 10; ++i) engine.Frame();
  return 0;
}
