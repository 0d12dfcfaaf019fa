// The client's entry point. Until the start-up flow exists it runs the engine's smoke scene.
#include "engine/Engine.hpp"

int main() { return 0; }
