// hemline-server: the game server.
#include <cstdio>

int main() {
  std::puts("hemline-server: not wired up yet");
  return 0;
}
