// Zorvik: command line, window and run loop.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("zorvik: the window arrives with the engine's window layer");
    return 0;
}
