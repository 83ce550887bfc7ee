#include <cstdio>
int main() { std::puts("snailbrain"); return 0; }
