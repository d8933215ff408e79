// hemline: the game client.
#include <cstdio>

int main() {
  std::puts("hemline: the engine is not wired up yet");
  return 0;
}
