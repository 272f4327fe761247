// Program entry: parse the command line, create the platform, run the game.
#include <cstdio>

int main(int argc, char** argv) {
  std::puts("puzzlegame: engine not yet wired");
  return 0;
}
