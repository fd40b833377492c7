// Program entry: the interactive complex, or `compute`.
#include <cstdio>

int main(int, char**) {
  std::puts("Интерактивный комплекс ещё не собран.");
  return 1;
}
